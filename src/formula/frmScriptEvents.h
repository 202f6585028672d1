#pragma once
// The event of frmScript; its owner implements it and registers itself.
#include <QString>

class frmScriptEvents {
  public:
    virtual ~frmScriptEvents() = default;
    // Passed on from the environment: the answer the owner writes into dQuant reaches the running formula.
    virtual void QuantidadeDoItemByOrdem(const QString& sOrdem, double& dQuant) = 0;
};
