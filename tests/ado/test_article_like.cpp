// The analysis map's ERP query: articles whose code begins with a row's code (the code's own '_'
// and '%' keep their pattern meaning) and whose code is longer than six characters.
#include "runtime/Conversions.h"
#include "support/DatabaseTest.h"

using namespace ado;
using velmora::test::DatabaseTest;

namespace {

class ArticleLikeTest : public DatabaseTest {
  protected:
    void SetUp() override {
        DatabaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        const std::pair<const char*, double> articles[] = {
            {"PS100", 1},    {"PS100A1", 10}, {"PS100B22", 20}, {"ps100c3", 30}, {"PS1X0D4", 40},
            {"PS200A1", 50}, {"PS100%", 60},  {"XPS100A1", 70}, {"PS100 ", 80},
        };
        for (const auto& [codigo, pvp] : articles)
            db().Executa("INSERT INTO Artigos (Codigo, PVPSIVA) VALUES (?, ?)", {codigo, pvp});
    }

    std::pair<double, int> Average(const QString& codigo) {
        const SqlDialect& d = db().Dialect();
        const QString sql =
            "SELECT COALESCE(SUM(PVPSIVA), 0) AS PTotal, COUNT(*) AS Numero FROM Artigos WHERE " +
            d.LikeStartsWithParameter("Codigo") + " AND " + d.Length("Codigo") + " > 6";
        const auto rs = db().AbreRecordset(sql, {codigo});
        return {vb::CDbl(rs->Value("PTotal")), vb::CLng(rs->Value("Numero"))};
    }
};

}  // namespace

TEST_P(ArticleLikeTest, SameRowsOnEveryBackend) {
    struct Case {
        const char* codigo;
        double total;
        int count;
    };
    const Case cases[] = {
        {"PS100", 60, 3},   // PS100A1, PS100B22, ps100c3 (letter case ignored); PS100% is only 6 long
        {"PS1_0", 100, 4},  // '_' matches any one character: also PS1X0D4
        {"PS%A", 60, 2},    // '%' matches any text: PS100A1, PS200A1
        {"", 220, 6},       // every code longer than six characters
        {"PS100A1", 10, 1}, {"NADA", 0, 0},
    };
    for (const Case& c : cases) {
        const auto [total, count] = Average(c.codigo);
        EXPECT_EQ(count, c.count) << c.codigo;
        EXPECT_DOUBLE_EQ(total, c.total) << c.codigo;
    }
}

VELMORA_INSTANTIATE_DATABASE_TESTS(ArticleLikeTest);
