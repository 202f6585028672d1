#pragma once
// The shared utility routines of the windows and the price computation.
#include <QString>
#include <cstdint>

#include "ado/Recordset.h"
#include "runtime/Currency.h"
#include "runtime/Variant.h"

namespace ado {
class SessaoDados;
}

namespace Tools {

// Any value to a money amount: a null, a value that is not numeric by the locale's rules, or one
// outside the money range gives 0.
vb::Currency ValorMoeda(const vb::Variant& valor);

// Keystrokes to the active window ("{TAB}").
void EnviaTeclas(const QString& sTeclas);

// The message box of the windows, titled "Informação":
// 1 required field (exclamation, returns 0), 2 information (0), 3 OK/Cancel with Cancel the
// default (the button: 1 or 2), 4 Yes/No (6 or 7); any other kind shows nothing and returns 0.
int32_t Mensagem(const QString& sCampo, const QString& sTexto, int16_t iTipo);

// Opens an exported file with the desktop's program for it; when the desktop cannot (no program is
// associated with the file), says so with the file's path through Mensagem.
void AbreDocumento(const QString& sFicheiro);

// All columns of the ERP article whose Codigo is vCodigo, into rs (no rows when none has it).
void LerArtigo(ado::SessaoDados& oBD, ado::RecordsetRef& rs, const vb::Variant& vCodigo);

}  // namespace Tools
