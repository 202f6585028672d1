/*
 * Fills a database with a synthetic door catalogue whose values all come from loop indexes and
 * door numbers, so equal shapes load equal data. Carrega drives the work in one transaction:
 * formula texts, component articles, then an article and a structure sheet for each door, and
 * finally the size rows that all doors share. The sheets and size rows refer to formulas and
 * articles by name alone, so the codes built in one function must match those inserted by another.
 */
#include "CatalogoBench.h"

#include "structure/OrdemTexto.h"

namespace CatalogoBench {
namespace {

// NPaineis rounds up to whole panels of 0.5: for MD2 = 2.25, Int(4.5) = 4 covers only 2.0, so it
// returns 5. AreaPainel and Dobradicas build on it; with MD1 = 3, Dobradicas gives (5 - 1) * (2 +
// 2) = 16.
void InsereFuncoes(ado::SessaoDados& bd) {
    const char* const funcoes[][2] = {
        {"AreaPorta", "Function AreaPorta()\r\n  AreaPorta = Ambiente.MD1 * Ambiente.MD2\r\nEnd Function"},
        {"NPaineis",
         "Function NPaineis()\r\n  Dim n\r\n  n = Int(Ambiente.MD2 / 0.5)\r\n"
         "  If n * 0.5 < Ambiente.MD2 Then n = n + 1\r\n  NPaineis = n\r\nEnd Function"},
        {"AreaPainel",
         "Function AreaPainel()\r\n  AreaPainel = Ambiente.MD1 * NPaineis() * 0.5\r\nEnd Function"},
        {"CompCalha", "Function CompCalha()\r\n  CompCalha = Ambiente.MD2 + Ambiente.PAD\r\nEnd Function"},
        {"CompVeio",
         "Function CompVeio()\r\n  CompVeio = Ambiente.MD1 + Ambiente.OME + Ambiente.OMD\r\nEnd Function"},
        {"Dobradicas",
         "Function Dobradicas()\r\n  Dobradicas = (NPaineis() - 1) * (Int(Ambiente.MD1 / 1.5) + 2)\r\n"
         "End Function"},
    };
    for (const auto& f : funcoes)
        bd.Executa(QStringLiteral("INSERT INTO kro_Formulas (Nome, TEXTFUNCAO) VALUES (?, ?)"),
                   {QString::fromLatin1(f[0]), QString::fromLatin1(f[1])});
}

// Family, subfamily and the empty CodRef are the same for every article, so the group alone
// separates doors from components. The default "C" keeps components out of the selection of "G"
// doors.
void InsereArtigo(ado::SessaoDados& bd, const QString& codigo, double stDisp, double vlrExist,
                  double ultPrCom, const QString& grupo = QStringLiteral("C")) {
    bd.Executa(QStringLiteral(
                   "INSERT INTO Artigos (Codigo, Nome, Grupo, Familia, SubFamil, CodRef, StDisp, VlrExist, "
                   "UltPrCom) VALUES (?, ?, ?, 'F', 'S', '', ?, ?, ?)"),
               {codigo, QStringLiteral("Artigo ") + codigo, grupo, stDisp, vlrExist, ultPrCom});
}

void InsereComponentes(ado::SessaoDados& bd) {
    // Every third component has no available stock but still has a stock value. COMP03 gets stock
    // 0, value 103 * 4.5 = 463.5 and last purchase price 5.
    for (int i = 1; i <= 60; ++i)
        InsereArtigo(bd, QStringLiteral("COMP%1").arg(i, 2, 10, QChar(u'0')), i % 3 ? 100.0 + i : 0.0,
                     (100.0 + i) * (1.5 + i % 7), 2.0 + i % 11);
    for (const char* codigo : {"COR1", "COR2", "COR3", "KIT1", "KIT2", "KIT3", "KIT4"})
        InsereArtigo(bd, codigo, 0, 0, 3.5);
    for (const char* codigo : {"MOLE50", "MOLD50", "MOLE60", "MOLD60", "TOR25"})
        InsereArtigo(bd, codigo, 20, 700, 36);
}

// Writes the lines of one door's sheet. Each door has its own object, so ids start again at "1_"
// for each product and identify a line only together with PRODUTO.
class Ficha {
  public:
    Ficha(ado::SessaoDados& bd, QString produto) : mBd(bd), mProduto(std::move(produto)) {}
    // Takes the order in plain form, such as "1.2.3.", and stores it through FormataOrdem, while
    // the description and name keep the plain text. The returned id is the parent for the lines
    // below.
    QString Linha(const QString& ordem, const QString& parent, const char* grupo, const char* tipo,
                  const QString& codigo, const QString& frmQtd, const QString& frmArea, double quantidade,
                  bool opDefeito = false) {
        const QString id = QString::number(++mChave) + u'_';
        mBd.Executa(
            QStringLiteral("INSERT INTO kro_FichaEstrutura (PRODUTO, ORDEM, ID, PARENT, GRUPO, TIPO, CODIGO, "
                           "DESCRICAO, NOME, QUANTIDADE, FRMQTD, FRMAREA, PERDAS, IMPRIME, OBRIGATORIO, "
                           "COMERCIAL, ETQIMPRIME, OPDEFEITO, INFLUENCIAPVP) VALUES (?, ?, ?, ?, ?, ?, ?, ?, "
                           "?, ?, ?, ?, 2.5, -1, 0, 0, 0, ?, 0)"),
            {mProduto, FormataOrdem(ordem), id, parent, QString::fromLatin1(grupo), QString::fromLatin1(tipo),
             codigo, QStringLiteral("Linha ") + ordem, QStringLiteral("Linha ") + ordem, quantidade, frmQtd,
             frmArea, int32_t{opDefeito ? -1 : 0}});
        return id;
    }

  private:
    ado::SessaoDados& mBd;
    QString mProduto;
    int mChave = 0;
};

// 1 root, 5 groups of 9 article lines, a characteristic with 3 options, a kit of 4 lines: 60 lines.
void InsereFicha(ado::SessaoDados& bd, const QString& produto, int n) {
    Ficha f(bd, produto);
    const QString raiz = f.Linha("1.", "0_", "ES", "SP", "", "", "Ambiente.MD1 * Ambiente.MD2", 0);
    const QString formulas[] = {"AreaPainel",
                                "NPaineis",
                                "Dobradicas",
                                "",
                                "Ambiente.MD1 * 2 + 0.1",
                                "AreaPorta",
                                "Ambiente.QuantidadeDoItem(\"1.1.1.\") * 2",
                                "",
                                "Int(Ambiente.MD2 / 0.8) + 2"};
    const QString areas[] = {"", "", "CompCalha", "CompVeio", "", "", "", "Ambiente.MD2 + 0.1", ""};
    for (int grupo = 1; grupo <= 5; ++grupo) {
        const QString sep = f.Linha(QStringLiteral("1.%1.").arg(grupo), raiz, "ES", "SP", "", "", "", 0);
        for (int i = 1; i <= 9; ++i) {
            // The 45 lines take consecutive components modulo 60, so no code repeats within a
            // door. Door 0 uses COMP11 to COMP55; each next door moves on by one and wraps after
            // COMP60, so doors share most components.
            const QString codigo =
                QStringLiteral("COMP%1").arg((n + grupo * 9 + i) % 60 + 1, 2, 10, QChar(u'0'));
            f.Linha(QStringLiteral("1.%1.%2.").arg(grupo).arg(i), sep, "ES", "AT", codigo, formulas[i - 1],
                    areas[i - 1], 1 + i % 4);
        }
    }
    const QString cor = f.Linha("1.6.", raiz, "ES", "CT", "", "", "", 0);
    // Exactly one option is the default, and it rotates with the door: COR1 for door 0, COR2 for
    // door 1, COR3 for door 2, then COR1 again.
    for (int i = 1; i <= 3; ++i)
        f.Linha(QStringLiteral("1.6.%1.").arg(i), cor, "ES", "OP", QStringLiteral("COR%1").arg(i),
                "AreaPorta", "", 1, i == 1 + n % 3);
    const QString kit = f.Linha("2.", "0_", "KE", "SP", "", "", "", 0);
    for (int i = 1; i <= 4; ++i)
        f.Linha(QStringLiteral("2.%1.").arg(i), kit, "KE", "AT", QStringLiteral("KIT%1").arg(i), "", "", 4);
}

// Widths × heights, classes 1 to 5 by area, an extra spring row under the largest doors.
void InsereLinhasDimensao(ado::SessaoDados& bd, const Forma& forma) {
    // The fixed values place each row in the G / F / S selection with Tipo 1; the eleven
    // placeholders follow the column order from Modo to Pad, without DimMola, which is fixed at 5.
    const QString sql = QStringLiteral(
        "INSERT INTO kro_Param_Dunsel (Tipo, Codigo, Familia, SubFamilia, Modo, Largura, Altura, QtdMolas, "
        "DimMola, MolaEsquerda, MolaDireita, Torcao, Classe, OD, OE, Pad) "
        "VALUES (1, 'G', 'F', 'S', ?, ?, ?, ?, 5, ?, ?, ?, ?, ?, ?, ?)");
    for (int l = 0; l < forma.larguras; ++l) {
        for (int a = 0; a < forma.alturas; ++a) {
            // Steps of 0.5 and 0.25 are exact in binary, so areas on a class limit compare
            // exactly. The size 3.0 by 2.5 has area 7.5 and gets class 2, "50" springs and two of
            // them.
            const double largura = 2.0 + 0.5 * l, altura = 2.0 + 0.25 * a, area = largura * altura;
            const QString fio = area <= 8 ? QStringLiteral("50") : QStringLiteral("60");
            const int32_t classe = area <= 5 ? 1 : area <= 7.5 ? 2 : area <= 10.5 ? 3 : area <= 14 ? 4 : 5;
            const bool bJambas = a % 5 == 4;  // every fifth height gives its jambs and lintel
            const double jamba = bJambas ? 0.12 : 0;
            bd.Executa(sql, {int32_t{1}, largura, altura, area <= 6 ? 1.0 : 2.0, "MOLE" + fio, "MOLD" + fio,
                             QStringLiteral("TOR25"), classe, jamba, jamba, bJambas ? 0.5 : 0.0});
            // The extra row repeats the size with Modo 2, no torsion part and class 0. The default
            // shape has three such sizes: 5.0 by 3.0, 5.5 by 2.75 and 5.5 by 3.0.
            if (area >= 14)
                bd.Executa(sql, {int32_t{2}, largura, altura, 1.0, QStringLiteral("MOLE50"),
                                 QStringLiteral("MOLD50"), QString(""), int32_t{0}, 0.0, 0.0, 0.0});
        }
    }
}

}  // namespace

// Four digits are a minimum, so text order follows door order up to PS9999 only.
QString CodigoPorta(int n) { return QStringLiteral("PS%1").arg(n, 4, 10, QChar(u'0')); }

void Carrega(ado::SessaoDados& bd, const Forma& forma) {
    bd.IniciaTransacao();
    InsereFuncoes(bd);
    InsereComponentes(bd);
    for (int n = 0; n < forma.artigos; ++n) {
        // The door's own article carries no stock or prices, and its group "G" is the one written
        // in the size rows.
        InsereArtigo(bd, CodigoPorta(n), 0, 0, 0, QStringLiteral("G"));
        InsereFicha(bd, CodigoPorta(n), n);
    }
    InsereLinhasDimensao(bd, forma);
    bd.ConfirmaTransacao();
}

}  // namespace CatalogoBench
