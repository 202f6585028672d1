#include "structure/OpcoesIndexadas.h"

#include "structure/colOpcFichEstr.h"

void OpcoesIndexadas::Indexa(const colOpcFichEstr& opcoes) {
    if (SaoAsIndexadas(opcoes)) return;
    indexadas_ = false;
    opcoes_.clear();
    porCaracteristica_.clear();
    porOpcao_.clear();
    for (const cOpcaoFichEstr& o : opcoes) {
        opcoes_.push_back({o.CaracteriscaId(), o.OpcaoId(), o.Quantidade()});
        if (!porCaracteristica_.contains(o.CaracteriscaId()))
            porCaracteristica_.insert(o.CaracteriscaId(), o.Quantidade());
        if (!porOpcao_.contains(o.OpcaoId())) porOpcao_.insert(o.OpcaoId(), o.Quantidade());
    }
    indexadas_ = true;
}

bool OpcoesIndexadas::SaoAsIndexadas(const colOpcFichEstr& opcoes) const {
    if (!indexadas_ || static_cast<size_t>(opcoes.Count()) != opcoes_.size()) return false;
    auto indexada = opcoes_.cbegin();
    for (const cOpcaoFichEstr& o : opcoes) {
        if (o.CaracteriscaId() != indexada->caracteristica || o.OpcaoId() != indexada->opcao ||
            o.Quantidade() != indexada->quantidade)
            return false;
        ++indexada;
    }
    return true;
}
