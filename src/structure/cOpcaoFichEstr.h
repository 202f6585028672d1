#pragma once
// One option chosen for a simulation: the characteristic line and option line it names.
#include <QString>

class cOpcaoFichEstr {
  public:
    void Quantidade(double vData) { mvarQuantidade = vData; }
    double Quantidade() const { return mvarQuantidade; }
    void Artigo(const QString& vData) { mvarArtigo = vData; }
    const QString& Artigo() const { return mvarArtigo; }
    void OpcaoId(const QString& vData) { mvarOpcaoId = vData; }
    const QString& OpcaoId() const { return mvarOpcaoId; }
    void CaracteriscaId(const QString& vData) { mvarCaracteriscaId = vData; }
    const QString& CaracteriscaId() const { return mvarCaracteriscaId; }

  private:
    double mvarQuantidade = 0;
    QString mvarArtigo;
    QString mvarOpcaoId;
    QString mvarCaracteriscaId;
};
