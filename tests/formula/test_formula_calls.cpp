// A sheet's formulas run through the host's known formulas (FormulaLida, FormulaExecute) give
// what reading the library and running each text or expression anew gives: the same values and
// the same boxes, whichever string names them, with the run's reads, new reads or none.
#include <gtest/gtest.h>

#include <QStringList>
#include <functional>
#include <vector>

#include "ado/Schema.h"
#include "ado/SessaoDados.h"
#include "formula/LeiturasBiblioteca.h"
#include "formula/cScript.h"
#include "formula/frmScript.h"
#include "runtime/Conversions.h"
#include "runtime/UiServices.h"

namespace {

// The three versions of Area differ only in their factor, so the result tells which text ran: with
// MD1 at 3 they give 9, 15 and 21.
const QString kArea = QStringLiteral("Function Area()\r\n  Area = Ambiente.MD1 * 3\r\nEnd Function");
const QString kAreaNova = QStringLiteral("Function Area()\r\n  Area = Ambiente.MD1 * 5\r\nEnd Function");
const QString kAreaGuardada = QStringLiteral("Function Area()\r\n  Area = Ambiente.MD1 * 7\r\nEnd Function");
// The open parenthesis makes this text fail to compile, while Falha below compiles and fails only
// when it divides. The line thus holds both kinds of failure.
const QString kQuebrada = QStringLiteral("Function Quebrada()\r\n  Quebrada = (1 +\r\nEnd Function");
const QString kFalha = QStringLiteral("Function Falha()\r\n  Falha = 1 / 0\r\nEnd Function");
// Nothing is assigned to the function's name, so a run has no value of its own to return.
const QString kVazia = QStringLiteral("Function Vazia()\r\nEnd Function");
// The result is a string with a decimal comma; the record must show it the same way on both paths.
const QString kTexto = QStringLiteral("Function Texto()\r\n  Texto = \"2,5\"\r\nEnd Function");

// The formulas of a line, as the sheet names them: library functions and inline expressions.
const QStringList kFormulas = {QStringLiteral("Area"),     QStringLiteral("Ambiente.MD1 * 2"),
                               QStringLiteral("Quebrada"), QStringLiteral("Falha"),
                               QStringLiteral("Vazia"),    QStringLiteral("Texto"),
                               QStringLiteral("Nada + 1")};

// A library on its own database, a host and the record of every result and box.
class Mesa {
  public:
    // With bConhecidas the formulas go through the host's known formulas; without it each one is
    // read and run anew. The library is filled before any shared reads are set, so both kinds of
    // Mesa start from the same table.
    explicit Mesa(bool bConhecidas) : bConhecidas_(bConhecidas) {
        dados_.Abre(ado::ConnectionSettings::Sqlite(QStringLiteral(":memory:")));
        ado::ApplySchema(dados_);
        biblioteca_.DataAccess(&dados_);
        for (const QString& texto : {kArea, kQuebrada, kFalha, kVazia, kTexto}) biblioteca_.Save(texto);
        host_.Ambiente(ambiente_);
    }

    // Every formula of the line once; `bNovosTextos` names them with strings made anew, as the
    // sheet of the next product does.
    void Linha(double md1, bool bNovosTextos) {
        ambiente_->MD1(md1);
        if (bNovosTextos) {
            nomes_.clear();
            // Building from pointer and size copies the characters into a new buffer. The names
            // compare equal but share no storage with the earlier ones, so a lookup that relied on
            // the string's address alone would miss them. A later Linha with false keeps using
            // these newer strings.
            for (const QString& nome : kFormulas) nomes_ << QString(nome.constData(), nome.size());
        }
        for (const QString& nome : nomes_) Calcula(nome);
        registo_ << QStringLiteral("-- fim da linha");
    }
    void Leituras(std::shared_ptr<LeiturasBiblioteca> oLeituras) {
        // A null pointer takes the shared reads away, and the library goes back to reading the
        // table.
        biblioteca_.Leituras(std::move(oLeituras));
    }
    cScript& Biblioteca() { return biblioteca_; }
    const QStringList& Registo() const { return registo_; }

  private:
    void Calcula(const QString& nome) {
        vb::Variant resultado;
        bool bOk = false;
        if (bConhecidas_) {
            bOk = host_.FormulaExecute(*host_.FormulaLida(nome, biblioteca_), resultado);
        } else {
            const QString texto = biblioteca_.Ler(nome);
            // A blank text means that the library has no function of that name, so the name itself
            // is run as an expression. "Area" takes the FuncExecute branch, "Ambiente.MD1 * 2" the
            // other.
            bOk = texto.isEmpty() ? host_.ExpressaoExecute(nome, &biblioteca_, resultado)
                                  : host_.FuncExecute(nome, texto, &biblioteca_, resultado);
        }
        registo_ << nome + QStringLiteral(" = ") + (bOk ? vb::CStr(resultado) : QStringLiteral("falhou"));
        // vistas_ counts the boxes already written down, so each box lands once, right after the
        // formula that showed it.
        for (; vistas_ < ui_.boxes.size(); ++vistas_)
            registo_ << QStringLiteral("caixa ") + ui_.boxes[vistas_].title + QStringLiteral(": ") +
                            ui_.boxes[vistas_].text;
    }

    // The host is declared after the library, the environment and the box recorder, so it is
    // destroyed before them.
    const bool bConhecidas_;
    vb::ScopedRecordingUi ui_;
    size_t vistas_ = 0;
    ado::SessaoDados dados_;
    cScript biblioteca_;
    std::shared_ptr<cAmbiente> ambiente_ = std::make_shared<cAmbiente>();
    frmScript host_;
    QStringList nomes_ = kFormulas;
    QStringList registo_;
};

struct Caso {
    const char* nome;
    std::function<void(Mesa&)> passos;
    const char* marca;  // a part of the record that shows the case does what it says
};

// GoogleTest finds this overload through the argument's namespace and prints the case's
// description when a test fails.
void PrintTo(const Caso& caso, std::ostream* out) { *out << caso.nome; }

// Each case is a script of steps that runs unchanged on both kinds of Mesa. The number passed to
// Linha is MD1, which makes the expected marks easy to work out: the last row of the first case
// has MD1 at 4 and the factor 3, hence "Area = 12".
const Caso kCasos[] = {
    {"a run's reads, the same strings and then new ones",
     [](Mesa& mesa) {
         mesa.Leituras(std::make_shared<LeiturasBiblioteca>());
         mesa.Linha(1, false);
         mesa.Linha(2, false);
         mesa.Linha(3, true);
         mesa.Linha(4, false);
     },
     "Area = 12"},
    {"a text saved during the run is not read until new reads",
     [](Mesa& mesa) {
         mesa.Leituras(std::make_shared<LeiturasBiblioteca>());
         mesa.Linha(1, false);
         // The run's reads still hold the old text, so the next row gives 2 * 3 = 6 and not 10.
         // The second line of the mark ties that 6 to the row where MD1 is 2.
         mesa.Biblioteca().Save(kAreaNova);
         mesa.Linha(2, true);
         mesa.Leituras(std::make_shared<LeiturasBiblioteca>());
         mesa.Linha(3, false);
     },
     "Area = 6\nAmbiente.MD1 * 2 = 4"},
    {"a text stored in the run's reads for a name asked before",
     [](Mesa& mesa) {
         const auto leituras = std::make_shared<LeiturasBiblioteca>();
         mesa.Leituras(leituras);
         mesa.Linha(1, false);
         leituras->GuardaTexto(QStringLiteral("Area"), kAreaGuardada);
         // From here on this name has a library text, so what ran as an expression in the first
         // row must run as a function. The host may not hold on to its earlier choice.
         leituras->GuardaTexto(QStringLiteral("Ambiente.MD1 * 2"), kVazia);
         mesa.Linha(2, false);
         mesa.Linha(3, true);
     },
     "Area = 21"},
    {"no shared reads: every formula reads the table",
     [](Mesa& mesa) {
         mesa.Linha(1, false);
         // Without shared reads the saved text counts at once: the next row gives 2 * 5 = 10.
         mesa.Biblioteca().Save(kAreaNova);
         mesa.Linha(2, false);
         mesa.Leituras(std::make_shared<LeiturasBiblioteca>());
         mesa.Linha(3, false);
         // Dropping the reads must also drop what they held: the last row sees the text saved just
         // below and gives 4 * 3 = 12, not 20.
         mesa.Leituras(nullptr);
         mesa.Biblioteca().Save(kArea);
         mesa.Linha(4, true);
     },
     "Area = 10"},
};

class FormulasConhecidas : public ::testing::TestWithParam<Caso> {};

TEST_P(FormulasConhecidas, GiveWhatReadingAndRunningAnewGives) {
    const Caso& caso = GetParam();
    Mesa anew(false);
    caso.passos(anew);
    Mesa conhecidas(true);
    caso.passos(conhecidas);
    const std::string esperado = anew.Registo().join(u'\n').toStdString();
    EXPECT_EQ(conhecidas.Registo().join(u'\n').toStdString(), esperado);
    // Two equal records could both be wrong, so the mark checks that the steps had the effect the
    // case is about.
    EXPECT_NE(esperado.find(caso.marca), std::string::npos) << esperado;
    // The failures the line holds show their boxes.
    EXPECT_NE(esperado.find("caixa FuncExecute"), std::string::npos) << esperado;
    EXPECT_NE(esperado.find("caixa Erro no Script"), std::string::npos) << esperado;
}

INSTANTIATE_TEST_SUITE_P(Casos, FormulasConhecidas, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<Caso>& info) {
                             // Test names may hold only letters, digits and underscores, which
                             // rules out the descriptive text in nome.
                             return "Caso" + std::to_string(info.index);
                         });

}  // namespace
