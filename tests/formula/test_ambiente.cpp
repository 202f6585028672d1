/*
 * Checks the environment object that formulas read, both through its C++ getters and setters and
 * through the lookup a script uses, where MemberId turns a name into an id that Invoke, Assign or
 * NumberAt then takes. The tests build their own environments, so no value carries over from one
 * to the next. One table of variable names drives the loops, and a recording listener supplies the
 * item quantities.
 */
#include <gtest/gtest.h>

#include <QStringList>
#include <functional>

#include "formula/cAmbiente.h"
#include "runtime/VbError.h"

namespace {

class Ouvinte : public cAmbienteEvents {
  public:
    // Left empty, it leaves dQuant as the caller passed it; the order is recorded first either
    // way.
    std::function<void(const QString&, double&)> resposta;
    QStringList pedidos;
    void QuantidadeDoItemByOrdem(const QString& sOrdem, double& dQuant) override {
        pedidos << sOrdem;
        if (resposta) resposta(sOrdem, dQuant);
    }
};

// Reads and writes members by name, as a script does.
vb::Variant Le(cAmbiente& a, const char* nome) { return a.Invoke(a.MemberId(QString::fromUtf8(nome)), {}); }
void Escreve(cAmbiente& a, const char* nome, double valor) {
    a.Assign(a.MemberId(QString::fromUtf8(nome)), {}, vb::Variant(valor));
}

const char* const kVariaveis[] = {"QP", "VLL", "CV",  "QMN", "QMX", "QEC", "QTL", "QC",  "Q",
                                  "PP", "CP",  "PSL", "PAD", "OME", "OMD", "M3L", "M2L", "M1L",
                                  "LS", "CL",  "MD1", "EP",  "MD3", "CES", "XP",  "CA",  "MD2"};

}  // namespace

TEST(cAmbiente, ANewEnvironmentReadsZeroAndTheConstants) {
    cAmbiente a;
    for (const char* nome : kVariaveis) EXPECT_EQ(Le(a, nome), vb::Variant(0.0)) << nome;
    const std::pair<const char*, double> constantes[] = {
        {"cCY", 10000}, {"cEA3", 3}, {"cEA2", 2.5}, {"cEA1", 2}, {"cPI", 3.141}};
    for (const auto& [nome, valor] : constantes) EXPECT_EQ(Le(a, nome), vb::Variant(valor)) << nome;
    EXPECT_EQ(a.cPI(), 3.141);
}

TEST(cAmbiente, EveryVariableKeepsWhatIsSetByName) {
    for (const char* nome : kVariaveis) {
        // A fresh environment for each name limits the count below to what this one write changed.
        cAmbiente a;
        Escreve(a, nome, 4.25);
        EXPECT_EQ(Le(a, nome), vb::Variant(4.25)) << nome;
        int alteradas = 0;
        for (const char* outro : kVariaveis) alteradas += Le(a, outro) != vb::Variant(0.0);
        // Q also writes QTL, and MD1, MD2 and MD3 write M1L, M2L and M3L, so setting one of these
        // four changes two variables.
        const bool comCopia = QStringList({"Q", "MD1", "MD2", "MD3"}).contains(QString::fromUtf8(nome));
        EXPECT_EQ(alteradas, comCopia ? 2 : 1) << nome;
    }
}

TEST(cAmbiente, SideEffectsOfQAndTheDimensions) {
    cAmbiente a;
    a.Q(5);
    EXPECT_EQ(a.QTL(), 5);
    // The copy goes one way: writing QTL leaves Q at 5, as writing M1L further down leaves MD1 at
    // 1.2.
    a.QTL(2);
    EXPECT_EQ(a.Q(), 5);
    a.MD1(1.2);
    a.MD2(2.4);
    a.MD3(0.04);
    EXPECT_EQ(a.M1L(), 1.2);
    EXPECT_EQ(a.M2L(), 2.4);
    EXPECT_EQ(a.M3L(), 0.04);
    a.M1L(3);
    EXPECT_EQ(a.MD1(), 1.2);
    Escreve(a, "q", 7);  // names ignore letter case, as in VBScript
    EXPECT_EQ(a.QTL(), 7);
}

TEST(cAmbiente, ConstantsCannotBeAssigned) {
    cAmbiente a;
    for (const char* nome : {"cCY", "cEA3", "cEA2", "cEA1", "cPI"}) {
        try {
            Escreve(a, nome, 1);
            ADD_FAILURE() << nome;
        } catch (const vb::Error& e) {
            // 438 is VB's number for a property or method that the object does not support.
            EXPECT_EQ(e.Number(), 438) << nome;
        }
    }
}

TEST(cAmbiente, QuantidadeDoItemAsksTheListener) {
    cAmbiente a;
    EXPECT_EQ(a.QuantidadeDoItem(vb::Variant("1.16.2.")), 0);
    Ouvinte ouvinte;
    ouvinte.resposta = [](const QString&, double& d) { d = 7.5; };
    a.Listener(&ouvinte);
    EXPECT_EQ(a.QuantidadeDoItem(vb::Variant("1.16.2.")), 7.5);
    // A script may pass a number as the order: 12 reaches the listener as the text "12".
    std::vector<vb::Variant> args{vb::Variant(int16_t(12))};
    EXPECT_EQ(a.Invoke(a.MemberId(u"quantidadedoitem"), args), vb::Variant(7.5));
    EXPECT_EQ(ouvinte.pedidos, QStringList({"1.16.2.", "12"}));
}

TEST(cAmbiente, AListenersErrorLeavesQuantidadeDoItem) {
    cAmbiente a;
    Ouvinte ouvinte;
    ouvinte.resposta = [](const QString&, double&) { vb::Raise(20001, "sem linha"); };
    a.Listener(&ouvinte);
    try {
        // The listener's error passes through with its number and description intact, instead of
        // turning into a quantity of 0.
        a.QuantidadeDoItem(vb::Variant("1."));
        FAIL();
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.Number(), 20001);
        EXPECT_EQ(e.Description(), "sem linha");
    }
}

TEST(cAmbiente, ScriptsReadEveryMemberAsItsGetterDoes) {
    cAmbiente a;
    // Values differ by index so that a mixed-up member shows. Q, at index 8, also overwrites the
    // 7.25 of QTL with 9.25, so confere compares with the getter and not with the value written
    // here.
    for (size_t i = 0; i < std::size(kVariaveis); ++i)
        Escreve(a, kVariaveis[i], 1.25 + static_cast<double>(i));
    const char* const constantes[] = {"cCY", "cEA3", "cEA2", "cEA1", "cPI"};
    auto confere = [&](const char* nome) {
        const int id = a.MemberId(QString::fromUtf8(nome));
        const double* lido = a.NumberAt(id);
        // A failed ASSERT leaves only this lambda, which is enough to keep the null pointer from
        // being read below.
        ASSERT_NE(lido, nullptr) << nome;
        EXPECT_EQ(vb::Variant(*lido), Le(a, nome)) << nome;
    };
    for (const char* nome : kVariaveis) confere(nome);
    for (const char* nome : constantes) confere(nome);
    // Setting Q also sets QTL, and MD1 also M1L: the lent values follow.
    Escreve(a, "Q", 9);
    Escreve(a, "MD1", 0.8);
    confere("QTL");
    confere("M1L");
    EXPECT_EQ(*a.NumberAt(a.MemberId(u"QTL")), 9.0);
    EXPECT_EQ(*a.NumberAt(a.MemberId(u"m1l")), 0.8);
    // A method has no number to lend, and neither has an id outside the members, so callers of
    // NumberAt must handle null.
    EXPECT_EQ(a.NumberAt(a.MemberId(u"QuantidadeDoItem")), nullptr);
    EXPECT_EQ(a.NumberAt(-1), nullptr);
    EXPECT_EQ(a.NumberAt(1000), nullptr);
}
