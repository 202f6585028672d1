// The parser's faults: VBScript's compilation error numbers at the token where the text goes wrong.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "script/CompileError.h"
#include "script/Parser.h"

namespace {

struct Case {
    const char* text;
    int number, line, column;
};

class ParserFault : public ::testing::TestWithParam<Case> {};

TEST_P(ParserFault, NumberAndPlace) {
    const Case& c = GetParam();
    try {
        vbs::Compile(QString::fromUtf8(c.text), vbs::UnitKind::Code);
        ADD_FAILURE() << "compiled: " << c.text;
    } catch (const vbs::CompileError& error) {
        EXPECT_EQ(error.number, c.number) << c.text;
        EXPECT_EQ(error.pos.line, c.line) << c.text;
        EXPECT_EQ(error.pos.column, c.column) << c.text;
        EXPECT_FALSE(vbs::CompileErrorDescription(error.number).isEmpty()) << c.text;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ParserFault,
    ::testing::Values(Case{"x = 1 2", 1025, 1, 6}, Case{"If a Then\r\n  b = 1\r\n", 1014, 3, 0},
                      Case{"Function F(\n", 1010, 1, 11}, Case{"For i = 1 To\nNext", 1023, 1, 12},
                      Case{"Sub S()\nExit Function\nEnd Sub", 1039, 2, 0},
                      Case{"Select Case x\nCase 1\nEnd If", 1022, 3, 4}, Case{"Do\nLoop Until", 1023, 2, 10},
                      Case{"Dim a, a", 1041, 1, 7}, Case{"Sub S()\nEnd Function", 1016, 2, 4},
                      Case{"x = (1 + 2", 1006, 1, 10}, Case{"Show(1, 2)", 1044, 1, 0},
                      Case{"Next", 1055, 1, 0}, Case{"On Error GoTo 1", 1002, 1, 14},
                      Case{"Sub A()\nEnd Sub\nSub a()\nEnd Sub", 1041, 3, 4}));

TEST(Parser, DeclarationsTakeEffectAnywhereInTheirScope) {
    // Const and Dim after the use still bind the name; the function's name is its value.
    const auto unit = vbs::Compile("Function F()\nF = later + K\nDim later\nEnd Function\nConst K = 2",
                                   vbs::UnitKind::Code);
    ASSERT_EQ(unit->procedures.size(), 1u);
    EXPECT_TRUE(unit->externals.empty());
    EXPECT_EQ(unit->constants.size(), 1u);
}

TEST(Parser, DeepNestingIsAFaultNotACrash) {
    const QString text = "x = " + QString(5000, u'(') + "1" + QString(5000, u')');
    EXPECT_THROW(vbs::Compile(text, vbs::UnitKind::Code), vbs::CompileError);
}

// Every prefix of every golden script, and each with one character replaced, either compiles
// or raises a compilation error: nothing else escapes the parser.
TEST(Parser, TruncatedAndDamagedTextsOnlyEverFault) {
    const QDir golden(QStringLiteral(VELMORA_SOURCE_DIR "/tests/script/golden"));
    const QStringList files = golden.entryList({QStringLiteral("*.vbs")});
    ASSERT_FALSE(files.isEmpty());
    const QString damage = QStringLiteral("(\"#&._:'");
    int texts = 0;
    for (const QString& name : files) {
        QFile file(golden.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        for (qsizetype cut = 0; cut <= text.size(); cut += 7) {
            QString damaged = text.left(cut);
            if (cut > 0) damaged[cut / 2] = damage[cut % damage.size()];
            for (const QString& candidate : {text.left(cut), damaged}) {
                ++texts;
                try {
                    vbs::Compile(candidate, vbs::UnitKind::Code);
                } catch (const vbs::CompileError& error) {
                    EXPECT_GE(error.pos.line, 1) << name.toStdString() << " at " << cut;
                }
            }
        }
    }
    EXPECT_GT(texts, 100);
}

}  // namespace
