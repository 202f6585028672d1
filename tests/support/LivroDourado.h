#pragma once
// Workbooks compared with golden files: a workbook read back by openpyxl as text (sheets, merged
// ranges, column widths, every cell's value, font, fill, alignment and number format; today's date
// as "<data>") and compared line by line with tests/golden/livros/<nome>.txt. The same golden file
// serves every test that writes the same workbook, whichever layer writes it.
//
//   EXPECT_TRUE(velmora::test::LivroIgualAoDourado("demo_mapa", ficheiro));
//
// VELMORA_UPDATE_GOLDEN=1 in the environment writes the files instead of comparing them.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>

namespace velmora::test {

QByteArray LivroComoTexto(const QString& ficheiro);

::testing::AssertionResult LivroIgualAoDourado(const QString& nome, const QString& ficheiro);

// The demo selections whose workbooks have golden files, each built with its own margin.
struct SelecaoDemo {
    const char* familia;
    const char* sub;
    const char* margem;
};
inline constexpr SelecaoDemo kSelecoesDemo[] = {
    {"RES", "LIS", "30"}, {"RES", "CAN", "25"}, {"IND", "STD", "35"}, {"IND", "ISO", "40"}};

}  // namespace velmora::test
