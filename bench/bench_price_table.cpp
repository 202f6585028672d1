// Time of a whole price-table build against its data-read floor, measured in one run: a selection
// of doors whose structure sheets have 60 lines each (library functions, inline expressions,
// quantity requests, a characteristic with a default option), priced over a grid of size rows
// with springs, torsion parts and extra rows (the benchmark catalogue).
//
//   bench_price_table [articles] [widths] [heights] [headless]
//
// 100 articles over 8 × 5 size rows unless told. It times the data-read floor (every row the
// build needs, read once with the plain SQLite library from the same file), the build without
// windows, the same build in the main window (offscreen) and, when VELMORA_TEST_PG names a server
// (scripts/pg-throwaway.sh), the build on PostgreSQL. "headless" leaves out the last two.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>
#include <memory>

#include "CatalogoBench.h"
#include "LeituraMinima.h"
#include "ado/Schema.h"
#include "ado/SessaoDados.h"
#include "pricetable/PastaPrograma.h"
#include "pricetable/PriceTableBuild.h"
#include "pricetable/windows/QtUiServices.h"
#include "pricetable/windows/frmVelmora.h"
#include "pricetable/windows/kro_input.h"
#include "runtime/Conversions.h"
#include "runtime/UiServices.h"
#include "runtime/VbError.h"

namespace {

const QString kGrupo = QStringLiteral("G"), kFamilia = QStringLiteral("F"), kSubFamilia = QStringLiteral("S");

double Segundos(const std::function<void()>& trabalho) {
    QElapsedTimer relogio;
    relogio.start();
    trabalho();
    return relogio.nsecsElapsed() / 1e9;
}

// The best of a few runs: the floor is short and the machine is shared.
double MelhorDe(int vezes, const std::function<void()>& trabalho) {
    double melhor = 1e9;
    for (int i = 0; i < vezes; ++i) melhor = std::min(melhor, Segundos(trabalho));
    return melhor;
}

// The sum of every number in the table and the length of its texts: a change of what the build
// computes shows here.
void EscreveSoma(const ado::RecordsetRef& rsValores) {
    double soma = 0;
    qint64 texto = 0;
    if (rsValores && rsValores->RecordCount() > 0) {
        ado::Recordset& valores = *rsValores;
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
    std::printf("  checksum %.6f, %lld characters\n", soma, static_cast<long long>(texto));
}

// The process's resident memory now and at its peak since the last RecomecaPico, in MiB (-1
// where /proc does not tell).
struct Memoria {
    double atual = -1, pico = -1;
};

Memoria LeMemoria() {
    Memoria m;
    QFile estado(QStringLiteral("/proc/self/status"));
    if (!estado.open(QIODevice::ReadOnly)) return m;
    for (const QByteArray& linha : estado.readAll().split('\n')) {
        const QList<QByteArray> partes = linha.simplified().split(' ');
        if (partes.size() < 2) continue;
        if (partes[0] == "VmRSS:") m.atual = partes[1].toDouble() / 1024;
        if (partes[0] == "VmHWM:") m.pico = partes[1].toDouble() / 1024;
    }
    return m;
}

void RecomecaPico() {
    QFile limpa(QStringLiteral("/proc/self/clear_refs"));
    if (limpa.open(QIODevice::WriteOnly)) limpa.write("5");
}

// The time of a build, its resident memory before and at its peak printed.
double SegundosComMemoria(const std::function<void()>& construcao) {
    RecomecaPico();
    const Memoria antes = LeMemoria();
    const double segundos = Segundos(construcao);
    const Memoria depois = LeMemoria();
    std::printf("  resident memory %.1f MiB before, peak %.1f MiB during the build\n", antes.atual,
                depois.pico);
    return segundos;
}

// One build without windows; an error that stops it is shown and gives a negative time.
double ConstroiSemJanela(ado::SessaoDados& bd, const QString& sPastaRegisto) {
    PriceTableBuild build(&bd);
    build.PastaRegisto(sPastaRegisto);
    try {
        const double segundos =
            SegundosComMemoria([&] { build.Atualizar(kGrupo, kFamilia, kSubFamilia, "30"); });
        EscreveSoma(build.rsValores);
        return segundos;
    } catch (const vb::Error& erro) {
        std::printf("  the build stopped: error %d, %s\n", erro.Number(), qPrintable(erro.Description()));
        return -1;
    }
}

// The same build started by the main window's Atualizar, with the desktop's UI services.
double ConstroiNaJanela(const std::shared_ptr<ado::SessaoDados>& bd) {
    windows::QtUiServices servicos;
    vb::SetUi(&servicos);
    windows::frmVelmora janela;
    janela.mybd = bd;
    janela.show();
    janela.campo(0).Valor(kGrupo);
    janela.campo(1).Valor(kFamilia);
    janela.campo(3).Valor(kSubFamilia);
    janela.campo(2).Valor(QStringLiteral("30"));
    QApplication::processEvents();
    const double segundos = SegundosComMemoria([&] { janela.btAtual().click(); });
    EscreveSoma(janela.rsValores);
    vb::SetUi(nullptr);
    return segundos;
}

// The catalogue written to the file through a connection of its own, closed before the builds, as
// the demo database is made: a connection that has just written every row keeps the pages and the
// heap that writing left, which a program's connection never has, and a large build on it misses
// the caches more often per door than on a fresh one.
void CarregaCatalogo(const QString& sFicheiro, const CatalogoBench::Forma& forma) {
    ado::SessaoDados carga;
    carga.Abre(ado::ConnectionSettings::Sqlite(sFicheiro));
    ado::ApplySchema(carga);
    CatalogoBench::Carrega(carga, forma);
    carga.Fecha();
}

// The catalogue on the PostgreSQL server, in a schema of its own that is dropped afterwards.
double ConstroiEmPostgres(const CatalogoBench::Forma& forma, const QString& sPastaRegisto) {
    const auto servidor = ado::ConnectionSettings::FromText(qEnvironmentVariable("VELMORA_TEST_PG"));
    const QString esquema = QStringLiteral("bench_%1").arg(QCoreApplication::applicationPid());
    const QString caminho = QStringLiteral("SET search_path TO %1").arg(esquema);
    ado::SessaoDados bd;
    bd.Abre(servidor);
    bd.Executa(QStringLiteral("CREATE SCHEMA %1").arg(esquema));
    bd.Executa(caminho);
    {
        ado::SessaoDados carga;  // see CarregaCatalogo
        carga.Abre(servidor);
        carga.Executa(caminho);
        ado::ApplySchema(carga);
        CatalogoBench::Carrega(carga, forma);
    }
    const double segundos = ConstroiSemJanela(bd, sPastaRegisto);
    bd.Executa(QStringLiteral("SET client_min_messages TO WARNING"));
    bd.Executa(QStringLiteral("DROP SCHEMA %1 CASCADE").arg(esquema));
    return segundos;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    CatalogoBench::Forma forma;
    if (argc > 1) forma.artigos = std::atoi(argv[1]);
    if (argc > 2) forma.larguras = std::atoi(argv[2]);
    if (argc > 3) forma.alturas = std::atoi(argv[3]);
    const bool soSemJanela = argc > 4 && QByteArray(argv[4]) == "headless";

    QTemporaryDir pasta;
    DefinePastaPrograma(pasta.path());  // the window's build logs there too
    const QString ficheiro = pasta.filePath(QStringLiteral("bench.db"));
    CarregaCatalogo(ficheiro, forma);
    const auto bd = std::make_shared<ado::SessaoDados>();
    bd->Abre(ado::ConnectionSettings::Sqlite(ficheiro));

    std::printf("price-table build: %d articles x %d size rows (%d lines a simulation)\n", forma.artigos,
                forma.larguras * forma.alturas, CatalogoBench::kLinhasPorSimulacao);
    LeituraMinima::Contagem contagem;
    const double chao =
        MelhorDe(3, [&] { contagem = LeituraMinima::Le(ficheiro, kGrupo, kFamilia, kSubFamilia); });
    std::printf("data-read floor     %8.4f s  (%ld rows, %ld values)\n", chao, contagem.linhas,
                contagem.colunas);
    const double semJanela = ConstroiSemJanela(*bd, pasta.path());
    std::printf("build, headless     %8.4f s  = %6.1f x the floor\n", semJanela, semJanela / chao);
    if (soSemJanela || semJanela < 0) return 0;
    const double naJanela = ConstroiNaJanela(bd);
    std::printf("build, in the window %7.4f s  = %6.2f x headless\n", naJanela, naJanela / semJanela);
    if (qEnvironmentVariableIsEmpty("VELMORA_TEST_PG")) return 0;
    const double postgres = ConstroiEmPostgres(forma, pasta.path());
    std::printf("build, PostgreSQL   %8.4f s  = %6.2f x SQLite\n", postgres, postgres / semJanela);
    return 0;
}
