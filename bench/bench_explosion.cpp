// Rows written per second by the explosion into the production programme: quotes of the demo
// catalogue's doors, with sizes and options varied, exploded in one prepared batch and stored.
//
//   bench_explosion [doors] [database file]
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>

#include "ado/SessaoDados.h"
#include "pricetable/BaseDemo.h"
#include "runtime/Conversions.h"
#include "structure/Nodes.h"
#include "structure/cFichaEstrutura.h"

namespace {

const char* const kPortas[] = {"RL4001", "RL4002", "RL4003", "RC4001", "RC4002", "RC4003",
                               "IS4001", "IS4002", "IS4003", "II6001", "II6002", "II8001"};

// One characteristic's options: its key and, per option, the option's key and article.
struct Caracteristica {
    QString id;
    std::vector<std::pair<QString, QString>> opcoes;
};

std::vector<Caracteristica> Caracteristicas(cFichaEstrutura& ficha, const QString& porta) {
    std::vector<Caracteristica> lista;
    ado::RecordsetRef rs;
    ficha.QueryCaracteristicas(porta, rs);
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) {
        if (vb::CStr(rs->Value(QStringLiteral("TIPO"))) != u"CT") continue;
        Caracteristica c{vb::CStr(rs->Value(QStringLiteral("ID"))), {}};
        ado::RecordsetRef opcoes = rs->Field(QStringLiteral("rsOpcoes")).Chapter();
        for (; opcoes->RecordCount() > 0 && !opcoes->Eof(); opcoes->MoveNext())
            c.opcoes.emplace_back(vb::CStr(opcoes->Value(QStringLiteral("ID"))),
                                  vb::CStr(opcoes->Value(QStringLiteral("CODIGO"))));
        lista.push_back(std::move(c));
    }
    return lista;
}

// Quote n: one door group of a demo door, its size and quantity varied, one option per characteristic.
void InsereOrcamentos(ado::SessaoDados& bd, cFichaEstrutura& ficha, int portas) {
    const QString sqlLinha = QStringLiteral(
        "INSERT INTO kro_OrcPtLin (Serie, Ano, Numero, GrupoPorta, Tipo, Artigo, Altura, Largura, Padieira, "
        "OmbDir, OmbEsq, Quantidade, Area, Espessura, Cara_Id, Op_Id, QtdUnitaria) "
        "VALUES ('BEN', 2026, ?, 1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    std::vector<std::vector<Caracteristica>> caracteristicas;
    for (const char* porta : kPortas) caracteristicas.push_back(Caracteristicas(ficha, porta));
    const vb::Variant nulo = vb::Variant::Null();
    bd.IniciaTransacao();
    for (int n = 1; n <= portas; ++n) {
        const int p = n % int(std::size(kPortas));
        const double altura = 2.0 + 0.25 * (n % 5), largura = 2.0 + 0.5 * (n % 7);
        bd.Executa(sqlLinha, {int32_t(n), int32_t(0), QString::fromLatin1(kPortas[p]), altura, largura, 0.3,
                              0.1, 0.1, double(1 + n % 3), altura * largura, 0.04, nulo, nulo, nulo});
        for (const Caracteristica& c : caracteristicas[size_t(p)]) {
            const auto& [op, artigo] = c.opcoes[size_t(n) % c.opcoes.size()];
            bd.Executa(sqlLinha, {int32_t(n), int32_t(1), artigo, nulo, nulo, nulo, nulo, nulo, nulo, nulo,
                                  nulo, c.id, op, 1.0});
        }
    }
    bd.ConfirmaTransacao();
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int portas = argc > 1 ? std::atoi(argv[1]) : 200;
    QTemporaryDir pasta;
    const QString ficheiro =
        argc > 2 ? QString::fromLocal8Bit(argv[2]) : pasta.filePath(QStringLiteral("b.db"));
    ado::SessaoDados bd;
    bd.Abre(ado::ConnectionSettings::Sqlite(ficheiro));
    BaseDemo::Carrega(bd);
    ctl::Nodes nos;
    cFichaEstrutura ficha;
    ficha.DataAccess(&bd);
    ficha.Hierarquia(&nos);
    InsereOrcamentos(bd, ficha, portas);

    QElapsedTimer relogio;
    relogio.start();
    ficha.ExplosaoPreparar();
    for (int n = 1; n <= portas; ++n)
        ficha.ExplodeParaProgProducao(QStringLiteral("PP01"), QStringLiteral("BEN"), QString::number(n),
                                      QStringLiteral("MONT"), QString(), QStringLiteral("2026"),
                                      QString::number(n), QStringLiteral("2026"), 1, 0);
    const qint64 explosao = relogio.nsecsElapsed();
    ficha.ExplosaoTerminar();
    const double segundos = double(relogio.nsecsElapsed()) / 1e9;
    const int linhas =
        vb::CLng(bd.AbreRecordset(QStringLiteral("SELECT COUNT(*) FROM kro_Programa"))->Value(0));
    std::printf("%d doors, %d rows in %.3f s (explosions %.3f s, store %.3f s): %.0f rows/s, %.1f doors/s\n",
                portas, linhas, segundos, double(explosao) / 1e9, segundos - double(explosao) / 1e9,
                linhas / segundos, portas / segundos);
    return 0;
}
