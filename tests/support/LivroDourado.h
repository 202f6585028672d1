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

}  // namespace velmora::test
