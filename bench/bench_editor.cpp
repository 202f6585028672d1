// The structure editor: a generated sheet of 2,000 lines loaded into the bound editor grid, then
// 200 lines added in the middle one after another, as a host would. The baseline, measured in the
// same run, is the same load with grid mode off (the tree alone).
//
//   bench_editor [lines added]
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

#include "ado/Schema.h"
#include "ado/SessaoDados.h"
#include "structure/GrelhaUI.h"
#include "structure/ImagensEditor.h"
#include "structure/ListaImagensUI.h"
#include "structure/Nodes.h"
#include "structure/cFichaEstrutura.h"
#include "structure/cItem.h"

namespace {

const QString kProduto = QStringLiteral("GRANDE");

QString Ordem(std::initializer_list<int> ordinais) {
    QString s;
    for (int o : ordinais) s += QStringLiteral("%1.").arg(o, 5, 10, QChar(u'0'));
    return s;
}

// Estrutura with 50 separators of 38 articles each, and the kit with 48 articles: 2,000 lines.
int InsereFicha(ado::SessaoDados& bd) {
    int chave = 0;
    auto linha = [&](const QString& ordem, const QString& parent, const char* grupo, const char* tipo,
                     const QString& descricao) {
        const QString id = QString::number(++chave) + u'_';
        bd.Executa(
            QStringLiteral("INSERT INTO kro_FichaEstrutura (PRODUTO, ORDEM, ID, PARENT, GRUPO, TIPO, CODIGO, "
                           "DESCRICAO, NOME, QUANTIDADE, FRMQTD, FRMAREA, PERDAS, IMPRIME, OBRIGATORIO, "
                           "COMERCIAL, ETQIMPRIME, OPDEFEITO) VALUES (?, ?, ?, ?, ?, ?, '', ?, ?, 1, '', '', "
                           "0, -1, 0, 0, 0, 0)"),
            {kProduto, ordem, id, parent, QString::fromLatin1(grupo), QString::fromLatin1(tipo), descricao,
             descricao});
        return id;
    };
    const QString raiz = linha(Ordem({1}), QStringLiteral("0_"), "ES", "SP", QStringLiteral("Estrutura"));
    for (int g = 1; g <= 50; ++g) {
        const QString grupo = linha(Ordem({1, g}), raiz, "ES", "SP", QStringLiteral("Grupo %1").arg(g));
        for (int a = 1; a <= 38; ++a)
            linha(Ordem({1, g, a}), grupo, "ES", "AT", QStringLiteral("Artigo %1").arg(a));
    }
    const QString kit =
        linha(Ordem({2}), QStringLiteral("0_"), "KE", "SP", QStringLiteral("Kit de Montagem"));
    for (int a = 1; a <= 48; ++a) linha(Ordem({2, a}), kit, "KE", "AT", QStringLiteral("Peça %1").arg(a));
    return chave;
}

double Segundos(const QElapsedTimer& relogio) { return relogio.nsecsElapsed() / 1e9; }

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int novas = argc > 1 ? std::atoi(argv[1]) : 200;
    QTemporaryDir pasta;
    ado::SessaoDados bd;
    bd.Abre(ado::ConnectionSettings::Sqlite(pasta.filePath(QStringLiteral("bench.db"))));
    ado::ApplySchema(bd);
    bd.IniciaTransacao();
    const int linhas = InsereFicha(bd);
    bd.ConfirmaTransacao();

    ctl::Nodes nos;
    ctl::ListaImagensUI imagens;
    for (const QString& chave : ctl::ChavesImagensEditor()) imagens.Adiciona(chave, QString());
    ctl::GrelhaUI grelha;
    cFichaEstrutura ficha;
    ficha.DataAccess(&bd);
    ficha.Hierarquia(&nos);
    ficha.ImageList(&imagens);
    ficha.Inicializar(&grelha);

    QElapsedTimer relogio;
    ficha.ModoGrelha(false);
    relogio.start();
    ficha.Load(kProduto);
    const double semGrelha = Segundos(relogio);

    ficha.ModoGrelha(true);
    relogio.restart();
    ficha.Load(kProduto);
    const double carga = Segundos(relogio);
    if (grelha.Linhas() != linhas) return std::fprintf(stderr, "%d rows loaded\n", grelha.Linhas()), 1;

    // After the 20th article of group 25, each new line right after the one added before it.
    int32_t linha = 0;
    for (int32_t r = 1; r <= grelha.Linhas(); ++r)
        if (grelha.Celula(r, grelha.ColunaIndice(QStringLiteral("Ordem"))).AsString() == u"1.25.20.")
            linha = r;
    relogio.restart();
    for (int n = 0; n < novas; ++n) {
        const auto novo = ficha.EstruturaAddNew(0, 7, linha, 1);
        if (!novo) return std::fprintf(stderr, "line %d not added\n", n), 1;
        linha = novo->Linha();
    }
    const double insercoes = Segundos(relogio);
    const QString ultima = grelha.Celula(linha + 1, grelha.ColunaIndice(QStringLiteral("Ordem"))).AsString();

    std::printf("load of %d lines into the bound grid: %.3f s (tree alone: %.3f s, ratio %.1f)\n", linhas,
                carga, semGrelha, carga / semGrelha);
    std::printf("%d lines added in the middle: %.3f s (%.2f ms per line); the line after them: %s\n", novas,
                insercoes, 1000 * insercoes / novas, qPrintable(ultima));
    return 0;
}
