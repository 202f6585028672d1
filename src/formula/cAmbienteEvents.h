#pragma once
// The event of cAmbiente; its owner implements it and registers itself.
#include <QString>

class cAmbienteEvents {
  public:
    virtual ~cAmbienteEvents() = default;
    // A formula asks for the computed quantity of the line with order text sOrdem; the answer goes into
    // dQuant.
    virtual void QuantidadeDoItemByOrdem(const QString& sOrdem, double& dQuant) = 0;
};
