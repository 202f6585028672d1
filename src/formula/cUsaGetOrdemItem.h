#pragma once
// One formula-use record: a structure line's order text, its two formulas and the order texts
// that their library functions name in QuantidadeDoItem.
#include <QString>

class cUsaGetOrdemItem {
  public:
    void DimRef(const QString& vData) { mvarDimRef = vData; }
    const QString& DimRef() const { return mvarDimRef; }
    void DimForm(const QString& vData) { mvarDimForm = vData; }
    const QString& DimForm() const { return mvarDimForm; }
    void QtdRef(const QString& vData) { mvarQtdRef = vData; }
    const QString& QtdRef() const { return mvarQtdRef; }
    void QtdForm(const QString& vData) { mvarQtdForm = vData; }
    const QString& QtdForm() const { return mvarQtdForm; }
    void Ordem(const QString& vData) { mvarOrdem = vData; }
    const QString& Ordem() const { return mvarOrdem; }

  private:
    QString mvarOrdem;
    QString mvarQtdForm;
    QString mvarQtdRef;
    QString mvarDimForm;
    QString mvarDimRef;
};
