#pragma once
// Start-up: finds the configuration file, opens the program's one data-access object from its
// settings and keeps it for the whole run. The program's entry (app/main.cpp) calls Main, then
// creates the main window, hands it gAcessoDados and shows it.
#include <QString>
#include <memory>

#include "ado/SessaoDados.h"

namespace mod_main {

// The full path of the configuration file; set by Main, read by AbreLigacao.
extern QString gFicheiroConfig;
// The program's one data-access object; set by AbreLigacao.
extern std::shared_ptr<ado::SessaoDados> gAcessoDados;

// "QOR_100c.kro" in the maker's folder ("Tervon" under sPastaBase) when that folder passes the
// folder check, otherwise in the program's folder.
QString FicheiroConfiguracao(const QString& sPastaBase);

// Sets gFicheiroConfig from the common folder and runs AbreLigacao. A failure raises a vb::Error
// whose description names the settings file, the database or server and the reason.
void Main();

// Reads the settings (from the fallback "Catalogos/bd.sql" in the program's folder when one of the
// first three is empty), builds the connection and opens gAcessoDados on it.
void AbreLigacao();

}  // namespace mod_main
