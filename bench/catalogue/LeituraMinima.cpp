/*
 * Reads through plain SQLite the rows that a selection's price build needs, counting rows and
 * values. Le works in stages: the first queries collect door codes, extra row ids and article
 * codes, and later queries use them as parameters, so the order of the stages matters. All of them
 * go through Base::Consulta, which takes every column of a row before handing the row to the
 * caller's function.
 */
#include "LeituraMinima.h"

#include <sqlite3.h>

#include <QSet>
#include <QStringList>
#include <stdexcept>

namespace LeituraMinima {
namespace {

// Owns the connection and closes it on destruction; copying is disabled because two copies would
// close the same handle.
class Base {
  public:
    // Read-only mode also means that a missing file is an error and is not created.
    explicit Base(const QString& sFicheiro) {
        if (sqlite3_open_v2(sFicheiro.toUtf8().constData(), &mBase, SQLITE_OPEN_READONLY, nullptr) !=
            SQLITE_OK)
            throw std::runtime_error("cannot open the database");
    }
    ~Base() { sqlite3_close(mBase); }
    Base(const Base&) = delete;
    Base& operator=(const Base&) = delete;

    // Runs a query with text parameters; calls `linha` with the statement on every row.
    template <class Linha>
    void Consulta(const char* sql, const QStringList& parametros, Linha&& linha) {
        sqlite3_stmt* consulta = nullptr;
        if (sqlite3_prepare_v2(mBase, sql, -1, &consulta, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(mBase));
        // SQLite numbers parameters from 1, hence p + 1. SQLITE_TRANSIENT makes it copy the bytes,
        // which is needed because the UTF-8 buffer dies at the end of each pass.
        for (int p = 0; p < parametros.size(); ++p) {
            const QByteArray texto = parametros[p].toUtf8();
            sqlite3_bind_text(consulta, p + 1, texto.constData(), int(texto.size()), SQLITE_TRANSIENT);
        }
        while (sqlite3_step(consulta) == SQLITE_ROW) {
            ++mContagem.linhas;
            const int colunas = sqlite3_column_count(consulta);
            for (int c = 0; c < colunas; ++c) Toma(consulta, c);
            linha(consulta);
        }
        sqlite3_finalize(consulta);
    }
    Contagem contagem() const { return mContagem; }

  private:
    // Reads each value by its stored type, so SQLite converts nothing. Text adds its byte length;
    // NULL and blobs are counted but add nothing. A row of 3, 2.5, "AB" and NULL counts four
    // values and adds 7.5.
    void Toma(sqlite3_stmt* consulta, int c) {
        ++mContagem.colunas;
        switch (sqlite3_column_type(consulta, c)) {
            case SQLITE_INTEGER:
                mSoma += double(sqlite3_column_int64(consulta, c));
                break;
            case SQLITE_FLOAT:
                mSoma += sqlite3_column_double(consulta, c);
                break;
            case SQLITE_TEXT:
                mSoma += sqlite3_column_bytes(consulta, c);
                break;
            default:
                break;
        }
    }

    sqlite3* mBase = nullptr;
    Contagem mContagem;
    double mSoma = 0;  // keeps every value taken
};

// A NULL column gives a null QString, which counts as empty and is skipped when the articles are
// read.
QString Texto(sqlite3_stmt* consulta, int c) {
    const auto* texto = reinterpret_cast<const char*>(sqlite3_column_text(consulta, c));
    return texto ? QString::fromUtf8(texto) : QString();
}

}  // namespace

Contagem Le(const QString& sFicheiro, const QString& sGrupo, const QString& sFamilia,
            const QString& sSubFamilia) {
    Base base(sFicheiro);
    // Filled from column 0 of SELECT *, so Codigo must stay the first column of Artigos.
    QStringList portas;
    base.Consulta(
        "SELECT * FROM Artigos WHERE Grupo = ? AND CodRef = '' AND Familia = ? AND SubFamil = ? "
        "ORDER BY Codigo",
        {sGrupo, sFamilia, sSubFamilia}, [&](sqlite3_stmt* l) { portas << Texto(l, 0); });
    // A set, so an article named by many sheets or size rows is read once.
    QSet<QString> artigos;
    QStringList extras;
    base.Consulta(
        "SELECT Id, Modo, MolaEsquerda, MolaDireita, Torcao, * FROM kro_Param_Dunsel "
        "WHERE Codigo = ? AND Familia = ? AND SubFamilia = ? AND Tipo = 1 ORDER BY Largura, Altura",
        {sGrupo, sFamilia, sSubFamilia}, [&](sqlite3_stmt* l) {
            // The named columns come before the asterisk to fix their indexes: 0 is the id, 1 the
            // mode, 2 to 4 the parts. A mode above 1 marks an extra row.
            if (sqlite3_column_double(l, 1) > 1) extras << Texto(l, 0);
            for (int c = 2; c <= 4; ++c) artigos.insert(Texto(l, c));
        });
    base.Consulta("SELECT Nome, TEXTFUNCAO FROM kro_Formulas ORDER BY Nome", {}, [](sqlite3_stmt*) {});
    // The sheet query takes the article code from index 6, so it depends on the column order of
    // kro_FichaEstrutura. Its LEFT JOIN keeps lines that have no article.
    for (const QString& porta : portas) {
        base.Consulta(
            "SELECT F.*, A.UNBASE, A.STDISP, A.VLREXIST, A.ULTPRCOM FROM kro_FichaEstrutura F "
            "LEFT JOIN Artigos A ON A.CODIGO = F.CODIGO WHERE F.PRODUTO = ? ORDER BY F.ORDEM",
            {porta}, [&](sqlite3_stmt* l) { artigos.insert(Texto(l, 6)); });
        base.Consulta("SELECT * FROM kro_Param_Dunsel WHERE Codigo = ? AND Tipo = 3", {porta},
                      [](sqlite3_stmt*) {});
        base.Consulta(
            "SELECT C.* FROM U_kro_Art U JOIN kro_CustosGerais C ON C.GrupoEGF = U.GrpEgf "
            "WHERE U.Codigo = ?",
            {porta}, [](sqlite3_stmt*) {});
    }
    for (const QString& id : extras)
        base.Consulta("SELECT MolaEsquerda, MolaDireita, Torcao, * FROM kro_Param_Dunsel WHERE Id = ?", {id},
                      [&](sqlite3_stmt* l) {
                          for (int c = 0; c <= 2; ++c) artigos.insert(Texto(l, c));
                      });
    // Runs last, because the sheets, size rows and extra rows above all add codes to the set.
    for (const QString& artigo : artigos)
        if (!artigo.isEmpty())
            base.Consulta("SELECT StDisp, UltPrCom, VlrExist FROM Artigos WHERE Codigo = ?", {artigo},
                          [](sqlite3_stmt*) {});
    return base.contagem();
}

}  // namespace LeituraMinima
