// Time of a whole price-table build on SQLite: a selection of 100 doors whose structure sheets have
// 60 lines each (library functions, inline expressions, quantity requests, a characteristic with a
// default option), priced over 40 size rows with springs, torsion parts and extra rows.
//
//   bench_price_table [articles] [database file]
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>

#include "CatalogoBench.h"
#include "ado/Schema.h"
#include "ado/SessaoDados.h"
#include "pricetable/PriceTableBuild.h"
#include "runtime/Conversions.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int artigos = argc > 1 ? std::atoi(argv[1]) : 100;
    QTemporaryDir pasta;
    const QString ficheiro =
        argc > 2 ? QString::fromLocal8Bit(argv[2]) : pasta.filePath(QStringLiteral("bench.db"));
    QFile::remove(ficheiro);

    SessaoDados bd;
    bd.Abre(ado::ConnectionSettings::Sqlite(ficheiro));
    ado::ApplySchema(bd);
    CatalogoBench::Carrega(bd, {.artigos = artigos});

    PriceTableBuild build(&bd);
    build.PastaRegisto(pasta.path());
    QElapsedTimer relogio;
    relogio.start();
    build.Atualizar(QStringLiteral("G"), QStringLiteral("F"), QStringLiteral("S"), QStringLiteral("30"));
    const double segundos = relogio.nsecsElapsed() / 1e9;

    const int linhasDimensao = build.Tabelas().Ultima();
    const double simuladas = double(artigos) * linhasDimensao * CatalogoBench::kLinhasPorSimulacao;
    std::printf(
        "price-table build: %d articles x %d size rows (%d lines a simulation), %d rows in the table\n",
        artigos, linhasDimensao, CatalogoBench::kLinhasPorSimulacao, build.rsValores->RecordCount());
    std::printf("time %.3f s, %.0f simulated lines per second, %.2f ms per article\n", segundos,
                simuladas / segundos, 1000 * segundos / artigos);
    // The sum of every number in the table and the length of its texts: a change of what the build
    // computes shows here.
    double soma = 0;
    qint64 texto = 0;
    ado::Recordset& valores = *build.rsValores;
    if (valores.RecordCount() > 0) {
        for (valores.MoveFirst(); !valores.Eof(); valores.MoveNext()) {
            for (int campo = 0; campo < valores.Fields().Count(); ++campo) {
                const vb::Variant valor = valores.Value(campo);
                if (valor.IsString())
                    texto += valor.AsString().size();
                else if (!valor.IsNull() && !valor.IsEmpty())
                    soma += vb::CDbl(valor);
            }
        }
    }
    std::printf("checksum %.6f, %lld characters\n", soma, static_cast<long long>(texto));
    return 0;
}
