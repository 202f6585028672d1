#pragma once
// Puts the editor grid's model into a host's table view: the delegate that indents the cells'
// texts, the columns' widths (again after every reset) and the grid's fixed look (ConfiguraAspeto).
class QTableView;

namespace editor {

class GrelhaEditorModel;

void LigaVista(QTableView& vista, GrelhaEditorModel& modelo);

}  // namespace editor
