// Simulations per second of a structure sheet of about 100 lines, with library functions, inline
// expressions and quantity requests, simulated for many door sizes as a price-table build does.
//
//   bench_simulation [simulations] [database file] [grupo]
//
// With "grupo", each simulation runs in a group of reads (ado::LeituraConjunta), as a caller may
// choose: SQLite then takes its file lock once per simulation rather than at every statement.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>
#include <optional>

#include "ado/Schema.h"
#include "ado/SessaoDados.h"
#include "formula/cAmbiente.h"
#include "structure/Nodes.h"
#include "structure/cFichaEstrutura.h"
#include "structure/colOpcFichEstr.h"

namespace {

// Every line of the sheet is stored under this product code, and main simulates the same code.
const QString kProduto = QStringLiteral("PSEC40");

// Stores the function library as script text. Molas calls AreaPorta and Parafusos calls
// NumPaineis, so the simulation also exercises calls from one library function to another. For MD1
// = 3 and MD2 = 2.2, NumPaineis gives Int(4.4) + 1 = 5 and Parafusos 5 * 8 + 12 = 52.
void InsereFuncoes(ado::SessaoDados& bd) {
    const char* const funcoes[][2] = {
        {"AreaPorta", "Function AreaPorta()\r\n  AreaPorta = Ambiente.MD1 * Ambiente.MD2\r\nEnd Function"},
        {"NumPaineis", "Function NumPaineis()\r\n  NumPaineis = Int(Ambiente.MD2 / 0.5) + 1\r\nEnd Function"},
        {"Perimetro",
         "Function Perimetro()\r\n  Perimetro = 2 * (Ambiente.MD1 + Ambiente.MD2)\r\nEnd Function"},
        {"Calhas",
         "Function Calhas()\r\n  Dim r\r\n  r = Ambiente.MD2 + Ambiente.PAD\r\n"
         "  If r > 3 Then r = r * 1.1\r\n  Calhas = 2 * r\r\nEnd Function"},
        {"Vedante",
         "Function Vedante()\r\n  Vedante = Ambiente.MD1 + 2 * Ambiente.MD2 + Ambiente.OME + "
         "Ambiente.OMD\r\nEnd Function"},
        {"Molas",
         "Function Molas()\r\n  If AreaPorta() > 9 Then\r\n    Molas = 4\r\n  Else\r\n    Molas = 2\r\n"
         "  End If\r\nEnd Function"},
        {"Parafusos", "Function Parafusos()\r\n  Parafusos = NumPaineis() * 8 + 12\r\nEnd Function"},
        {"LarguraUtil", "Function LarguraUtil()\r\n  LarguraUtil = Ambiente.MD1 - 0.004\r\nEnd Function"},
    };
    for (const auto& f : funcoes)
        bd.Executa(QStringLiteral("INSERT INTO kro_Formulas (Nome, TEXTFUNCAO) VALUES (?, ?)"),
                   {QString::fromLatin1(f[0]), QString::fromLatin1(f[1])});
}

// Writes sheet lines one by one and numbers them. One object must write the whole sheet, because
// the counter is what keeps the line ids distinct.
struct Gerador {
    ado::SessaoDados& bd;
    int chave = 0;

    // Inserts one line and returns its id, which the caller passes as the parent of the lines
    // below it; a parent is therefore written before its children.
    QString Linha(const QString& ordem, const QString& parent, const QString& grupo, const QString& tipo,
                  const QString& codigo, const QString& frmQtd, const QString& frmArea, double quantidade,
                  int16_t opDefeito = 0) {
        // The counter is raised before use, so ids run "1_", "2_" and so on. "0_" is never given
        // to a line and serves as the parent of the top lines.
        const QString id = QString::number(++chave) + u'_';
        bd.Executa(
            QStringLiteral("INSERT INTO kro_FichaEstrutura (PRODUTO, ORDEM, ID, PARENT, GRUPO, TIPO, CODIGO, "
                           "DESCRICAO, NOME, QUANTIDADE, FRMQTD, FRMAREA, PERDAS, IMPRIME, OBRIGATORIO, "
                           "COMERCIAL, ETQIMPRIME, OPDEFEITO) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                           "?, ?, ?, ?, ?)"),
            {kProduto, ordem, id, parent, grupo, tipo, codigo, codigo, codigo, quantidade, frmQtd, frmArea,
             2.5, int16_t(-1), int16_t(0), int16_t(0), int16_t(0), opDefeito});
        // Separators and the characteristic have no code and get no article. The codes built below
        // are all different, so each article is inserted once.
        if (!codigo.isEmpty())
            bd.Executa(
                QStringLiteral("INSERT INTO Artigos (Codigo, Nome, UnBase, StDisp, VlrExist, UltPrCom) "
                               "VALUES (?, ?, ?, ?, ?, ?)"),
                {codigo, codigo, QStringLiteral("UN"), 10.0, 125.0, 12.0});
        return id;
    }
};

QString Ordem(std::initializer_list<int> ordinais) {
    QString s;
    for (int o : ordinais) s += QStringLiteral("%1.").arg(o, 5, 10, QChar(u'0'));
    return s;
}

// Structure: 8 groups of 10 article lines, one characteristic with 3 options; kit: 8 lines.
// Returns the default option as the price computation selects it.
std::shared_ptr<colOpcFichEstr> InsereFicha(ado::SessaoDados& bd) {
    Gerador g{bd};
    const QString raiz = g.Linha(Ordem({1}), "0_", "ES", "SP", "", "", "Ambiente.MD1 * Ambiente.MD2", 0);
    // Ten ways to give a quantity: library functions, inline expressions, a request for another
    // line's quantity and an empty text that leaves the line's fixed quantity. The request names
    // its line in the plain form "1.1.1.", not the padded one that is stored.
    const QString formulas[] = {"AreaPorta",
                                "NumPaineis",
                                "Perimetro",
                                "Calhas",
                                "Vedante",
                                "Molas",
                                "Ambiente.MD1 * 2 + 0.1",
                                "Ambiente.MD2 * Ambiente.MD1 / 2",
                                "Ambiente.QuantidadeDoItem(\"1.1.1.\") * 2",
                                ""};
    for (int grupo = 1; grupo <= 8; ++grupo) {
        // The separator's id becomes the parent of the ten article lines of its group.
        const QString sep = g.Linha(Ordem({1, grupo}), raiz, "ES", "SP", "", "", "", 0);
        for (int i = 1; i <= 10; ++i) {
            const QString codigo = QStringLiteral("ART%1%2").arg(grupo).arg(i, 2, 10, QChar(u'0'));
            const QString area = i % 3 == 0 ? QStringLiteral("LarguraUtil") : QString("");
            g.Linha(Ordem({1, grupo, i}), sep, "ES", "AT", codigo, formulas[(grupo + i) % 10], area,
                    1 + i % 4);
        }
    }
    const QString cor = g.Linha(Ordem({1, 9}), raiz, "ES", "CT", "", "", "", 0);
    auto opcoes = std::make_shared<colOpcFichEstr>();
    for (int i = 1; i <= 3; ++i) {
        const QString codigo = QStringLiteral("COR%1").arg(i);
        const QString id =
            g.Linha(Ordem({1, 9, i}), cor, "ES", "OP", codigo, "AreaPorta", "", -1, int16_t(i == 1 ? -1 : 0));
        // Only the option stored as the default goes into the selection, tied to its
        // characteristic by the two ids, so both lines must exist before this call.
        if (i == 1) opcoes->Add(cor, id, codigo, 0, QString());
    }
    // The kit is a second top line beside the root. Its odd lines compute their quantity with
    // Parafusos and its even lines keep the fixed 4.
    const QString kit = g.Linha(Ordem({2}), "0_", "KE", "SP", "", "", "", 0);
    for (int i = 1; i <= 8; ++i)
        g.Linha(Ordem({2, i}), kit, "KE", "AT", QStringLiteral("KIT%1").arg(i), i % 2 ? "Parafusos" : "", "",
                4);
    return opcoes;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // A text that is not a number gives 0, and the loop below then runs no simulation.
    const int simulacoes = argc > 1 ? std::atoi(argv[1]) : 500;
    QTemporaryDir pasta;
    // An empty second argument keeps the temporary file, so "grupo" can be given without choosing
    // a database.
    const QString ficheiro =
        argc > 2 && argv[2][0] ? QString::fromLocal8Bit(argv[2]) : pasta.filePath(QStringLiteral("bench.db"));
    const bool grupo = argc > 3 && qstrcmp(argv[3], "grupo") == 0;
    // Deletes whatever is at that path, including a file the caller named, so that the schema and
    // rows go into a new database.
    QFile::remove(ficheiro);

    ado::SessaoDados bd;
    bd.Abre(ado::ConnectionSettings::Sqlite(ficheiro));
    ado::ApplySchema(bd);
    // One transaction for all the inserts spares a commit for each statement. The loading ends
    // before the clock starts and is not measured.
    bd.IniciaTransacao();
    InsereFuncoes(bd);
    const auto opcoes = InsereFicha(bd);
    bd.ConfirmaTransacao();

    // The hierarchy and the session are declared before the sheet, which receives their addresses,
    // so they are destroyed after it. All simulations share these objects.
    ctl::Nodes nos;
    cFichaEstrutura ficha;
    ficha.DataAccess(&bd);
    ficha.Hierarquia(&nos);
    auto ambiente = std::make_shared<cAmbiente>();

    QElapsedTimer relogio;
    relogio.start();
    int linhas = 0;
    double total = 0;
    for (int n = 0; n < simulacoes; ++n) {
        // The first size changes at every simulation and the second after every 40, so 1200 pairs
        // pass before one repeats. For n = 85 they are 2.0 + 5 * 0.1 = 2.5 and 2.0 + 2 * 0.1 =
        // 2.2.
        ambiente->MD1(2.0 + (n % 40) * 0.1);
        ambiente->MD2(2.0 + (n / 40 % 30) * 0.1);
        ambiente->PAD(0.3);
        ambiente->Q(1);
        ado::RecordsetRef rs;
        {
            // The optional holds the group only when asked for, and the inner block ends it before
            // the rows are walked below.
            std::optional<ado::LeituraConjunta> leitura;
            if (grupo) leitura.emplace(bd);
            ficha.SimulacaoParaOrcamento(kProduto, ambiente, opcoes, rs);
        }
        linhas = rs->RecordCount();
        // Walking the rows is part of the measured time. The sum depends on the computed
        // quantities, so runs with the same number of simulations can be compared by their
        // checksum; Null quantities are left out.
        for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) {
            const vb::Variant q = rs->Value(QStringLiteral("Quantidade"));
            if (!q.IsNull()) total += q.AsDouble();
        }
    }
    const double segundos = relogio.nsecsElapsed() / 1e9;
    std::printf("%d simulations of %d rows in %.3f s: %.1f simulations per second (checksum %.4f)\n",
                simulacoes, linhas, segundos, simulacoes / segundos, total);
    return 0;
}
