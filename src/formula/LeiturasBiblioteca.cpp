#include "formula/LeiturasBiblioteca.h"

const QString* LeiturasBiblioteca::Texto(const QString& sNome) const {
    const auto encontrado = textos_.constFind(sNome);
    return encontrado == textos_.cend() ? nullptr : &*encontrado;
}
