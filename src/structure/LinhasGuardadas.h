#pragma once
// The lines read from a loaded sheet, kept by their Id, and the order in which they were last
// asked for: the size rows of one door walk the same lines in the same order, so a request is
// first checked against the one at its place in the walk before, by the address of the Id's text
// (the copy kept here keeps that text alive), and only otherwise looked up by the Id.
#include <QHash>
#include <QString>
#include <memory>
#include <utility>
#include <vector>

#include "runtime/SameString.h"
#include "structure/cItem.h"

class LinhasGuardadas {
  public:
    // Another sheet: nothing is kept.
    void Limpa();
    // A new walk: the requests are matched from the first place again.
    void Recomeca() { proximo_ = 0; }
    // The line kept for the Id, or null when none is. Every line of every walk asks: the usual
    // answer, the one at its place in the walk before, is found inline.
    const std::shared_ptr<cItem>* Procura(const QString& Id) {
        if (proximo_ < pedidos_.size()) {
            const QString& antes = pedidos_[proximo_].first;
            if (vb::SameString(antes, Id)) return &pedidos_[proximo_++].second;
        }
        return ProcuraPorId(Id);
    }
    // Keeps the line read for an Id that Procura did not find, and returns the kept line.
    const std::shared_ptr<cItem>& Guarda(const QString& Id, std::shared_ptr<cItem> linha);

  private:
    const std::shared_ptr<cItem>* ProcuraPorId(const QString& Id);
    const std::shared_ptr<cItem>& Pedido(const QString& Id, const std::shared_ptr<cItem>& linha);

    QHash<QString, std::shared_ptr<cItem>> porId_;
    std::vector<std::pair<QString, std::shared_ptr<cItem>>> pedidos_;  // by place in the walk
    size_t proximo_ = 0;
};
