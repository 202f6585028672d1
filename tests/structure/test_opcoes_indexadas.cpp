#include <gtest/gtest.h>

#include <QStringList>
#include <functional>

#include "structure/OpcoesIndexadas.h"
#include "structure/colOpcFichEstr.h"

namespace {

// "characteristic=quantity ... | option=quantity ..." of the index, keys sorted.
QString Conteudo(const OpcoesIndexadas& indice) {
    auto lista = [](const QHash<QString, double>& porId) {
        QStringList ids = porId.keys();
        ids.sort();
        for (QString& id : ids) id += '=' + QString::number(porId.value(id));
        return ids.join(' ');
    };
    return lista(indice.PorCaracteristica()) + " | " + lista(indice.PorOpcao());
}

// The index follows every change of the options between walks, made in place or not.
TEST(OpcoesIndexadas, EachWalkFindsTheOptionsAsTheyAreNow) {
    colOpcFichEstr opcoes;
    opcoes.Add("7_", "8_", "BRANCO", 3);
    OpcoesIndexadas indice;
    const struct {
        const char* mudanca;
        std::function<void()> muda;
        const char* esperado;
    } casos[] = {
        {"none", [] {}, "7_=3 | 8_=3"},
        {"the same again", [] {}, "7_=3 | 8_=3"},
        {"a quantity in place", [&] { opcoes.Item(1).Quantidade(5); }, "7_=5 | 8_=5"},
        {"an option's Id in place", [&] { opcoes.Item(1).OpcaoId("9_"); }, "7_=5 | 9_=5"},
        {"a characteristic's Id in place", [&] { opcoes.Item(1).CaracteriscaId("6_"); }, "6_=5 | 9_=5"},
        {"another option, its characteristic already named", [&] { opcoes.Add("6_", "10_", "PRETO", 2); },
         "6_=5 | 10_=2 9_=5"},
        {"the first removed: the second names the characteristic first", [&] { opcoes.Remove(1); },
         "6_=2 | 10_=2"},
        {"all removed", [&] { opcoes.Remove(1); }, " | "},
    };
    for (const auto& caso : casos) {
        caso.muda();
        indice.Indexa(opcoes);
        EXPECT_EQ(Conteudo(indice), QString(caso.esperado)) << caso.mudanca;
    }
}

}  // namespace
