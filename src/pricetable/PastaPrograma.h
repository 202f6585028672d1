#pragma once
// The program's folder (the folder of its executable), where the fallback settings, the demo
// database and the build logs lie. Tests point it at a folder of their own.
#include <QString>
#include <cstdint>

// The error of a file that cannot be written ("Path/File access error").
inline constexpr int32_t kErroAcessoFicheiro = 75;

QString PastaPrograma();
void DefinePastaPrograma(const QString& sPasta);  // an empty text restores the executable's folder

// Joins a folder and a relative path with the platform's separator.
QString JuntaCaminho(const QString& sPasta, const QString& sRelativo);
