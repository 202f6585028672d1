#include "ado/AlteracaoTabela.h"

#include "ado/SessaoDados.h"
#include "runtime/Conversions.h"

namespace ado {

namespace {

QString Citado(const QString& name) {
    return u'"' + QString(name).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

struct DefinicaoTabela {
    QStringList colunas;     // quoted names, in table order
    QStringList definicoes;  // column definitions, then the primary key
};

DefinicaoTabela DefinicaoComTexto(SessaoDados& session, const QString& table, const QString& column,
                                  int width) {
    RecordsetRef rs = session.AbreRecordset(
        QStringLiteral(
            "SELECT name, type, \"notnull\", dflt_value, pk FROM pragma_table_info(?) ORDER BY cid"),
        {table});
    DefinicaoTabela def;
    QStringList chave(8);
    int partesChave = 0;
    for (; !rs->Eof(); rs->MoveNext()) {
        const QString nome = vb::CStr(rs->Value("name"));
        const bool alterada = nome.compare(column, Qt::CaseInsensitive) == 0;
        QString d = Citado(nome) + u' ' +
                    (alterada ? QStringLiteral("nvarchar(%1)").arg(width) : vb::CStr(rs->Value("type")));
        if (!alterada && vb::CLng(rs->Value("notnull")) != 0) d += QStringLiteral(" NOT NULL");
        const vb::Variant omissao = rs->Value("dflt_value");
        if (!omissao.IsNull()) d += QStringLiteral(" DEFAULT ") + vb::CStr(omissao);
        const int pk = vb::CLng(rs->Value("pk"));
        if (pk > 0) {
            if (pk > chave.size()) chave.resize(pk);
            chave[pk - 1] = Citado(nome);
            ++partesChave;
        }
        def.colunas << Citado(nome);
        def.definicoes << d;
    }
    chave.resize(partesChave);
    if (partesChave > 0) def.definicoes << QStringLiteral("PRIMARY KEY (%1)").arg(chave.join(u", "));
    return def;
}

void ReconstroiSqlite(SessaoDados& session, const QString& table, const QString& column, int width) {
    const DefinicaoTabela def = DefinicaoComTexto(session, table, column, width);
    QStringList indices;
    RecordsetRef rs = session.AbreRecordset(
        QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'index' AND tbl_name = ? COLLATE NOCASE "
                       "AND sql IS NOT NULL"),
        {table});
    for (; !rs->Eof(); rs->MoveNext()) indices << vb::CStr(rs->Value("sql"));
    const QString nova = table + QStringLiteral("_nova");
    const QString colunas = def.colunas.join(u", ");
    session.Executa(QStringLiteral("CREATE TABLE %1 (%2)").arg(Citado(nova), def.definicoes.join(u", ")));
    session.Executa(
        QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %3").arg(Citado(nova), colunas, Citado(table)));
    session.Executa(QStringLiteral("DROP TABLE %1").arg(Citado(table)));
    session.Executa(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(Citado(nova), Citado(table)));
    for (const QString& indice : indices) session.Executa(indice);
}

}  // namespace

void AlteraColunaParaTexto(SessaoDados& session, const QString& table, const QString& column, int width) {
    if (session.backend() == Backend::Sqlite) return ReconstroiSqlite(session, table, column, width);
    for (const QString& sql : session.Dialect().AlterColumnToText(table, column, width)) session.Executa(sql);
}

}  // namespace ado
