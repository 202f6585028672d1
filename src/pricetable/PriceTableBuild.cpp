// The build's steps: selection, margin, size rows, log, every article with a structure sheet.
#include "pricetable/PriceTableBuild.h"

#include <QDateTime>
#include <utility>

#include "pricetable/PastaPrograma.h"
#include "pricetable/Tools.h"
#include "runtime/Conversions.h"
#include "runtime/VbError.h"

namespace {
const QString kSemInformacao = QStringLiteral("Não existe informação!");

// An empty field's text as a parameter: the empty text, never Null.
vb::Variant Texto(const QString& s) { return s.isNull() ? vb::Variant(QStringLiteral("")) : vb::Variant(s); }

// Runs an action on every way out of a scope, an error included.
template <class Acao>
class AoSair {
  public:
    explicit AoSair(Acao acao) : mAcao(std::move(acao)) {}
    ~AoSair() { mAcao(); }
    AoSair(const AoSair&) = delete;
    AoSair& operator=(const AoSair&) = delete;

  private:
    Acao mAcao;
};
}  // namespace

bool PriceTableBuild::Atualizar(const QString& sGrupo, const QString& sFamilia, const QString& sSubFamilia,
                                const QString& sMargem) {
    // The tables must not change under a build that is yielding.
    if (emCurso_) return false;
    emCurso_ = true;
    biblioteca_ = std::make_shared<LeiturasBiblioteca>();
    const AoSair fim([this] {
        emCurso_ = false;
        biblioteca_.reset();
    });
    return Construir(sGrupo, sFamilia, sSubFamilia, sMargem);
}

bool PriceTableBuild::Construir(const QString& sGrupo, const QString& sFamilia, const QString& sSubFamilia,
                                const QString& sMargem) {
    tabelas_.Limpa();
    custosArtigos_.Limpa();
    codigosSimulados_.Limpa();
    linhasExtra_.Limpa();
    mMargem = PriceTableLayout::MargemConstrucao(sMargem);

    const ado::RecordsetRef rsArtigos = LeArtigos(sGrupo, sFamilia, sSubFamilia);
    if (rsArtigos->RecordCount() == 0) {
        Tools::Mensagem(QString(), kSemInformacao, 2);
        return false;
    }
    LeLinhasDimensao(sGrupo, sFamilia, sSubFamilia);
    if (tabelas_.Ultima() == 0) {
        Tools::Mensagem(QString(), kSemInformacao, 2);
        return false;
    }

    {
        registo_.Abre(pastaRegisto_.isEmpty() ? PastaPrograma() : pastaRegisto_,
                      QDateTime::currentDateTime());
        const AoSair fecho([this] { registo_.Fecha(); });
        rsValores = CriaRs(PriceTableLayout::kClasses);
        // One block for the whole selection's rows, not one that grows and is copied as doors are added.
        rsValores->Store()->ReserveRows(rsArtigos->RecordCount());
        CalculaArtigos(*rsArtigos);
    }
    if (rsValores->RecordCount() == 0) {
        Tools::Mensagem(QString(), kSemInformacao, 2);
        return false;
    }
    return true;
}

ado::RecordsetRef PriceTableBuild::LeArtigos(const QString& sGrupo, const QString& sFamilia,
                                             const QString& sSubFamilia) {
    ado::RecordsetRef rs;
    Dados().AbreRecordset(
        QString(),
        QStringLiteral("SELECT * FROM Artigos WHERE Grupo = ? AND CodRef = ? AND Familia = ? "
                       "AND SubFamil = ? ORDER BY Codigo"),
        rs, -1, 0, {Texto(sGrupo), QStringLiteral(""), Texto(sFamilia), Texto(sSubFamilia)});
    return rs;
}

void PriceTableBuild::LeLinhasDimensao(const QString& sGrupo, const QString& sFamilia,
                                       const QString& sSubFamilia) {
    ado::RecordsetRef rs;
    Dados().AbreRecordset(QString(),
                          QStringLiteral("SELECT * FROM kro_Param_Dunsel WHERE Codigo = ? AND Familia = ? "
                                         "AND SubFamilia = ? AND Tipo = 1 ORDER BY Largura, Altura"),
                          rs, -1, 0, {Texto(sGrupo), Texto(sFamilia), Texto(sSubFamilia)});
    for (; !rs->Eof(); rs->MoveNext()) tabelas_.LeLinha(*rs);
}

bool PriceTableBuild::TemEstrutura(const vb::Variant& vArtigo) {
    ado::RecordsetRef rs;
    Dados().AbreRecordset(
        QString(), QStringLiteral("SELECT COUNT(*) AS Linhas FROM kro_FichaEstrutura WHERE Produto = ?"), rs,
        -1, 0, {vArtigo});
    return vb::CLng(rs->Value(0)) != 0;
}

void PriceTableBuild::CalculaArtigos(ado::Recordset& rsArtigos) {
    const int total = rsArtigos.RecordCount();
    Eventos().ArtigosCalculados(0, total);
    int feitos = 0;
    for (; !rsArtigos.Eof(); rsArtigos.MoveNext()) {
        const vb::Variant codigo = rsArtigos.Value(QStringLiteral("Codigo"));
        if (TemEstrutura(codigo))
            PreparaArtigoComEstrutura(vb::CStr(codigo), vb::CStr(rsArtigos.Value(QStringLiteral("Nome"))),
                                      PriceTableLayout::kClasses);
        Eventos().ArtigosCalculados(++feitos, total);
    }
}

ado::SessaoDados& PriceTableBuild::Dados() const {
    if (!mybd_) vb::Raise(vb::ErrObjectRequired, {}, QStringLiteral("PriceTableBuild"));
    return *mybd_;
}
