#pragma once
// The events that a structure sheet raises before an insertion or a deletion that may shift the
// order texts that formulas name. Both arguments are the raiser's: the report of the formulas
// concerned, and a cancel flag that starts False and stops the change when set.
#include <QString>

class cFichaEstruturaEvents {
  public:
    virtual ~cFichaEstruturaEvents() = default;
    virtual void BeforeInsertItemComGetOrdemItem(QString& sUsadas, bool& bCancel);
    virtual void BeforeDeleteItemComGetOrdemItem(QString& sUsadas, bool& bCancel);
};
