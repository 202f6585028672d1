#pragma once
// Runs an operation inside a transaction of the data-access object: committed when it ends,
// rolled back when it fails (the operation's own error is the one passed on).
#include "ado/SessaoDados.h"

template <class Operation>
void EmTransacao(ado::SessaoDados& dados, Operation&& operation) {
    dados.IniciaTransacao();
    try {
        operation();
        dados.ConfirmaTransacao();
    } catch (...) {
        try {
            dados.AnulaTransacao();
        } catch (const vb::Error&) {
            // the operation's error is the one to report
        }
        throw;
    }
}
