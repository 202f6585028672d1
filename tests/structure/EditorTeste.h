#pragma once
// The fixture of the editor's tests: a sheet on the case's database bound to a grid and an image
// list that holds the editor's pictures, and a demo sheet "P1" in the structure table:
//   1. Estrutura            1_         2. Kit de Montagem   2_
//     1.1. Painel (AT)      3_           2.1. Parafuso (AT)  8_
//     1.2. Cor (CT)         4_           2.2. Extra (CT)     9_
//       1.2.1. Branco (OP)  5_
//         1.2.1.1. Tinta    6_
//     1.3. Acessórios (SP)  7_
#include <QString>

#include "FichaTeste.h"
#include "structure/GrelhaUI.h"
#include "structure/ListaImagensUI.h"

class EditorTeste : public FichaTeste {
  protected:
    void SetUp() override;
    void InsereFichaDemo(const QString& produto);

    const vb::Variant& Celula(int32_t lRow, const char* chave) const;
    QString Texto(int32_t lRow, const char* chave) const;
    int32_t Imagem(int32_t lRow, const char* chave) const;
    // The picture index of a key of the image list.
    int32_t Indice(const char* chave) const { return imagens.Indice(chave) - 1; }
    // The row whose "Id" cell holds the key; 0 when none.
    int32_t Linha(const QString& id) const;
    QString OrdemDe(const QString& id) const { return Texto(Linha(id), "Ordem"); }
    // The order texts of the rows, in row order, joined by blanks.
    QString Ordens() const;
    // The rows as "order:description", in row order.
    QString Linhas() const;

    ctl::GrelhaUI grelha;
    ctl::ListaImagensUI imagens;
};

// A library function whose text asks for the quantity of the line at `ordem`.
QString FuncaoQuePede(const QString& nome, const QString& ordem);

// Stops every insertion or deletion, or lets it go, and keeps the reports it heard.
struct OuvinteFicha : cFichaEstruturaEvents {
    bool cancelaInsercao = false, cancelaRemocao = false;
    QStringList insercoes, remocoes;
    void BeforeInsertItemComGetOrdemItem(QString& sUsadas, bool& bCancel) override {
        insercoes << sUsadas;
        bCancel = cancelaInsercao;
    }
    void BeforeDeleteItemComGetOrdemItem(QString& sUsadas, bool& bCancel) override {
        remocoes << sUsadas;
        bCancel = cancelaRemocao;
    }
};
