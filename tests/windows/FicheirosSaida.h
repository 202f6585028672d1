#pragma once
// The tests' readers of the files that the windows write: a viewer's pages printed to a PDF file,
// the PDF read back with poppler's tools, and a workbook read back by a Python script (openpyxl).
#include <QJsonDocument>
#include <QString>
#include <QStringList>

namespace windows {
class VisualizadorRelatorio;
}

// The filter that both windows' workbook exports give the file dialog.
inline const QString kFiltroLivro = QStringLiteral("Ficheiros de excel (*.xlsx)|*.xlsx");

// The program's standard output; it is expected to end within a minute and with exit code 0.
QString Corre(const QString& programa, const QStringList& argumentos);

// The viewer's pages printed to a PDF file: all of them, or the pages from `de` to `ate`.
void ImprimePdf(const windows::VisualizadorRelatorio& visualizador, const QString& ficheiro, int de = 0,
                int ate = 0);

// The text of a PDF file (pdftotext), with the options given before the file's name.
QString TextoPdf(const QString& ficheiro, const QStringList& opcoes = {});

// The JSON that a Python script prints given the file as its argument.
QJsonDocument LeComPython(const QString& script, const QString& ficheiro);
