#pragma once
// The pictures of the report viewer's page tools, drawn in plain lines.
#include <QIcon>

namespace windows::IconesVisualizador {

enum class Icone {
    Indice,
    Copiar,
    Procurar,
    PaginaSimples,
    PaginasMultiplas,
    Diminuir,
    Aumentar,
    Anterior,
    Seguinte
};

QIcon Desenha(Icone icone);

}  // namespace windows::IconesVisualizador
