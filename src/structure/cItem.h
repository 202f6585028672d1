#pragma once
// One line of a structure sheet: values copied from a structure row or from the line's editor-grid
// row. When a grid is attached, writing the type, group or description also writes the grid row.
#include <QString>
#include <cstdint>
#include <optional>

namespace ctl {
class GrelhaUI;
}

class cItem {
  public:
    void PrCustoUltUn(double vData) { mvarPrCustoUltUn = vData; }
    double PrCustoUltUn() const { return mvarPrCustoUltUn; }
    void PrCustoUltLn(double vData) { mvarPrCustoUltLn = vData; }
    double PrCustoUltLn() const { return mvarPrCustoUltLn; }
    void PrCustoMedioUn(double vData) { mvarPrCustoMedioUn = vData; }
    double PrCustoMedioUn() const { return mvarPrCustoMedioUn; }
    void PrCustoMedioLn(double vData) { mvarPrCustoMedioLn = vData; }
    double PrCustoMedioLn() const { return mvarPrCustoMedioLn; }
    // The grid whose row shows this line, held without owning it; nullptr detaches.
    void grid(ctl::GrelhaUI* vData) { mvarGrid = vData; }
    void Linha(int32_t vData) { mvarLinha = vData; }
    int32_t Linha() const { return mvarLinha; }
    void Perdas(double vData) { mvarPerdas = vData; }
    double Perdas() const { return mvarPerdas; }
    void Unidades(const QString& vData) { mvarUnidades = vData; }
    const QString& Unidades() const { return mvarUnidades; }
    void PrCustoMedio(double vData) { mvarPrCustoMedio = vData; }
    double PrCustoMedio() const { return mvarPrCustoMedio; }
    void Comercial(bool vData) { mvarComercial = vData; }
    bool Comercial() const { return mvarComercial; }
    void Obrigatorio(bool vData) { mvarObrigatorio = vData; }
    bool Obrigatorio() const { return mvarObrigatorio; }
    void Imprime(bool vData) { mvarImprime = vData; }
    bool Imprime() const { return mvarImprime; }
    void OpDefeito(bool vData) { mvarOpDefeito = vData; }
    bool OpDefeito() const { return mvarOpDefeito; }
    void ImprimeEtq(bool vData) { mvarImprimeEtq = vData; }
    bool ImprimeEtq() const { return mvarImprimeEtq; }
    void FormulaArea(const QString& vData) { mvarFormulaArea = vData; }
    const QString& FormulaArea() const { return mvarFormulaArea; }
    void FormulaQuantidade(const QString& vData) { mvarFormulaQuantidade = vData; }
    const QString& FormulaQuantidade() const { return mvarFormulaQuantidade; }
    void Quantidade(double vData) { mvarQuantidade = vData; }
    double Quantidade() const { return mvarQuantidade; }
    void Tipo(const QString& vData);  // written through to the grid's "Tipo" column
    const QString& Tipo() const { return mvarTipo; }
    void Grupo(const QString& vData);  // written through to the grid's "Grupo" column
    const QString& Grupo() const { return mvarGrupo; }
    void Descricao(const QString& vData);  // written through to the grid's "Descr" column
    const QString& Descricao() const { return mvarDescricao; }
    void Codigo(const QString& vData) { mvarCodigo = vData; }
    const QString& Codigo() const { return mvarCodigo; }
    void Nivel(int16_t vData) { mvarNivel = vData; }
    int16_t Nivel() const { return mvarNivel; }
    void Ordem(const QString& vData) { mvarOrdem = vData; }
    const QString& Ordem() const { return mvarOrdem; }
    void Id(const QString& vData) { mvarId = vData; }
    const QString& Id() const { return mvarId; }

  private:
    void EscreveNaGrelha(const QString& sColuna, const QString& vData);
    // The first grid row whose "Id" cell holds sId, if any.
    std::optional<int32_t> ProcuraLinha(const QString& sId) const;

    double mvarPrCustoUltUn = 0;
    double mvarPrCustoUltLn = 0;
    double mvarPrCustoMedioUn = 0;
    double mvarPrCustoMedioLn = 0;
    ctl::GrelhaUI* mvarGrid = nullptr;
    int32_t mvarLinha = 0;
    double mvarPerdas = 0;
    QString mvarUnidades;
    double mvarPrCustoMedio = 0;
    bool mvarComercial = false;
    bool mvarObrigatorio = false;
    bool mvarImprime = false;
    bool mvarOpDefeito = false;
    bool mvarImprimeEtq = false;
    QString mvarFormulaArea;
    QString mvarFormulaQuantidade;
    double mvarQuantidade = 0;
    QString mvarTipo;
    QString mvarGrupo;
    QString mvarDescricao;
    QString mvarCodigo;
    int16_t mvarNivel = 0;
    QString mvarOrdem;
    QString mvarId;
};
