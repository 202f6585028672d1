#pragma once
// The file choice of the windows' exports.
#include <QString>

namespace windows {

inline const QString kFiltroExcel = QStringLiteral("Ficheiros de excel (*.xlsx)|*.xlsx");

// Asks for the name of a file to write, with the filter given as "description|pattern"; the chosen
// full name, or "" when the user cancels or the dialog fails.
QString SelecionaFicheiro(const QString& Extensao);

}  // namespace windows
