#include "EditorTeste.h"

#include "runtime/Conversions.h"
#include "structure/ImagensEditor.h"

void EditorTeste::SetUp() {
    FichaTeste::SetUp();
    if (!Pronto()) return;
    for (const QString& chave : ctl::ChavesImagensEditor()) imagens.Adiciona(chave, QString());
    ficha.ImageList(&imagens);
    ASSERT_TRUE(ficha.Inicializar(&grelha));
}

void EditorTeste::InsereFichaDemo(const QString& p) {
    Insere(Raiz(p));
    LinhaFicha painel{p, "00001.00001.", "3_", "1_", "ES", "AT", "ART1", "Painel"};
    painel.quantidade = 2;
    painel.frmArea = QString("Ambiente.MD1");
    painel.comercial = -1;
    Insere(painel);
    Insere({p, "00001.00002.", "4_", "1_", "ES", "CT", "", "Cor"});
    LinhaFicha branco{p, "00001.00002.00001.", "5_", "4_", "ES", "OP", "", "Branco"};
    branco.opDefeito = int16_t(-1);
    Insere(branco);
    LinhaFicha tinta{p, "00001.00002.00001.00001.", "6_", "5_", "ES", "AT", "ART2", "Tinta"};
    tinta.perdas = 5;
    tinta.frmQtd = QString("FQ");
    Insere(tinta);
    Insere({p, "00001.00003.", "7_", "1_", "ES", "SP", "", "Acessórios"});
    Insere(KitDeMontagem(p));
    Insere({p, "00002.00001.", "8_", "2_", "KE", "AT", "ART1", "Parafuso"});
    Insere({p, "00002.00002.", "9_", "2_", "KE", "CT", "", "Extra"});
}

const vb::Variant& EditorTeste::Celula(int32_t lRow, const char* chave) const {
    return grelha.Celula(lRow, grelha.ColunaIndice(chave));
}

QString EditorTeste::Texto(int32_t lRow, const char* chave) const {
    const vb::Variant& v = Celula(lRow, chave);
    return v.IsNull() || v.IsEmpty() ? QString() : vb::CStr(v);
}

int32_t EditorTeste::Imagem(int32_t lRow, const char* chave) const {
    return grelha.CelulaImagem(lRow, grelha.ColunaIndice(chave));
}

int32_t EditorTeste::Linha(const QString& id) const {
    for (int32_t r = 1; r <= grelha.Linhas(); ++r)
        if (Texto(r, "Id") == id) return r;
    return 0;
}

QString EditorTeste::Ordens() const {
    QStringList ordens;
    for (int32_t r = 1; r <= grelha.Linhas(); ++r) ordens << Texto(r, "Ordem");
    return ordens.join(u' ');
}

QString EditorTeste::Linhas() const {
    QStringList linhas;
    for (int32_t r = 1; r <= grelha.Linhas(); ++r) linhas << Texto(r, "Ordem") + u':' + Texto(r, "Descr");
    return linhas.join(u' ');
}

QString FuncaoQuePede(const QString& nome, const QString& ordem) {
    return "Function " + nome + "()\n" + nome + " = Ambiente.QuantidadeDoItem(\"" + ordem +
           "\")\nEnd Function";
}
