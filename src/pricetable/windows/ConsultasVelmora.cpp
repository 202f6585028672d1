#include "pricetable/windows/ConsultasVelmora.h"

#include "pricetable/windows/LiteralSql.h"
#include "runtime/Conversions.h"

namespace windows::ConsultasVelmora {
namespace {

std::optional<QString> Descricao(SessaoDados& bd, const QString& sql, const ado::Params& params) {
    ado::RecordsetRef rs;
    bd.AbreRecordset(QString(), sql, rs, -1, 0, params);
    if (rs->RecordCount() < 1) return std::nullopt;
    const vb::Variant descr = rs->Value(QStringLiteral("Descr"));
    return descr.IsNull() ? QString() : vb::CStr(descr);
}

}  // namespace

QString ListaGrupos() {
    QString consulta = QStringLiteral("  SELECT Cod AS 'Grupo', DESCR AS 'Descrição'");
    consulta += QStringLiteral("  FROM Grupos");
    return consulta;
}

QString ListaFamilias(const QString& sGrupo) {
    return QStringLiteral("  SELECT COD AS 'Família', DESCR AS 'Descrição'") + QStringLiteral("  FROM Familia") +
           QStringLiteral("  WHERE Grupo = ") + LiteralSql(sGrupo);
}

QString ListaSubFamilias(const QString& sGrupo, const QString& sFamilia) {
    return QStringLiteral("  SELECT COD AS 'SubFamil', DESCR AS 'Descrição'") + QStringLiteral("  FROM SubFamil") +
           QStringLiteral("  WHERE Grupo = ") + LiteralSql(sGrupo) + QStringLiteral("  AND Familia = ") +
           LiteralSql(sFamilia);
}

std::optional<QString> Grupo(SessaoDados& bd, const QString& sCodigo) {
    return Descricao(bd, QStringLiteral("SELECT * FROM Grupos WHERE Cod = ?"), {vb::Variant(sCodigo)});
}

std::optional<QString> Familia(SessaoDados& bd, const QString& sGrupo, const QString& sCodigo) {
    return Descricao(bd, QStringLiteral("SELECT * FROM Familia WHERE Cod = ? AND Grupo = ?"),
                     {vb::Variant(sCodigo), vb::Variant(sGrupo)});
}

std::optional<QString> SubFamilia(SessaoDados& bd, const QString& sGrupo, const QString& sFamilia,
                                  const QString& sCodigo) {
    return Descricao(bd, QStringLiteral("SELECT * FROM SubFamil WHERE Cod = ? AND Grupo = ? AND Familia = ?"),
                     {vb::Variant(sCodigo), vb::Variant(sGrupo), vb::Variant(sFamilia)});
}

}  // namespace windows::ConsultasVelmora
