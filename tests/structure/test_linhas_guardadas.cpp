#include <gtest/gtest.h>

#include "structure/LinhasGuardadas.h"

namespace {

std::shared_ptr<cItem> Linha(const char* descricao) {
    auto linha = std::make_shared<cItem>();
    linha->Descricao(QString::fromLatin1(descricao));
    return linha;
}

// The description of the line found for the Id, or "" when none is kept.
QString Encontrada(LinhasGuardadas& linhas, const QString& Id) {
    const std::shared_ptr<cItem>* linha = linhas.Procura(Id);
    return linha ? (*linha)->Descricao() : QString();
}

TEST(LinhasGuardadas, EachRequestFindsTheLineOfItsIdWhateverTheOrderOfTheWalkBefore) {
    const QString um = QStringLiteral("1_"), dois = QStringLiteral("2_"), tres = QStringLiteral("3_");
    LinhasGuardadas linhas;
    EXPECT_EQ(linhas.Procura(um), nullptr);
    EXPECT_EQ(linhas.Guarda(um, Linha("um"))->Descricao(), "um");
    linhas.Guarda(dois, Linha("dois"));
    const struct {
        std::vector<QString> pedidos;
        std::vector<const char*> encontradas;
    } caminhadas[] = {
        {{um, dois}, {"um", "dois"}},                           // the same walk again
        {{dois, um}, {"dois", "um"}},                           // the same Ids at other places
        {{um, tres, dois}, {"um", "", "dois"}},                 // an Id never kept
        {{QString(um), QStringLiteral("2_")}, {"um", "dois"}},  // the same texts in other strings
    };
    for (const auto& caminhada : caminhadas) {
        linhas.Recomeca();
        for (size_t i = 0; i < caminhada.pedidos.size(); ++i)
            EXPECT_EQ(Encontrada(linhas, caminhada.pedidos[i]), QString::fromLatin1(caminhada.encontradas[i]))
                << qPrintable(caminhada.pedidos[i]);
    }
    linhas.Limpa();
    linhas.Recomeca();
    EXPECT_EQ(linhas.Procura(um), nullptr);
}

// Two texts at one address but of other lengths are other Ids.
TEST(LinhasGuardadas, ATextThatBeginsAnotherAtTheSameAddressIsAnotherId) {
    static const QChar caracteres[] = {u'1', u'2', u'_'};
    const QString longo = QString::fromRawData(caracteres, 3), curto = QString::fromRawData(caracteres, 2);
    LinhasGuardadas linhas;
    linhas.Guarda(longo, Linha("longo"));
    linhas.Recomeca();
    EXPECT_EQ(linhas.Procura(curto), nullptr);
    linhas.Guarda(curto, Linha("curto"));
    linhas.Recomeca();
    EXPECT_EQ(Encontrada(linhas, longo), "longo");
    EXPECT_EQ(Encontrada(linhas, curto), "curto");
    linhas.Recomeca();  // the first place holds the longer one
    EXPECT_EQ(Encontrada(linhas, curto), "curto");
}

}  // namespace
