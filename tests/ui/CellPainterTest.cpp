// The tables' cells drawn by CellPainter look exactly as the style draws them: the pictures of
// the real tables are the same, pixel for pixel, as with Qt's own item delegate, plain, with a
// chosen cell that has the keyboard's focus, and with a column too narrow for its figures.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QStyledItemDelegate>
#include <string>
#include <vector>

#include "frontend/GridCells.h"
#include "frontend/GridTable.h"
#include "frontend/MainWindow.h"
#include "support/TestApp.h"

namespace amort::frontend {
namespace {

void RunEvents() {
    for (int i = 0; i < 3; ++i) {
        QApplication::sendPostedEvents();
        QApplication::processEvents();
    }
}

// The table drawn by its own painter and by the style's, in that order.
std::pair<QImage, QImage> BothWays(GridTable& table) {
    const QImage ours = table.grab().toImage();
    QStyledItemDelegate plain;
    QAbstractItemDelegate* own = table.itemDelegate();
    QAbstractItemDelegate* frozenOwn = table.Frozen().itemDelegate();
    table.setItemDelegate(&plain);
    table.Frozen().setItemDelegate(&plain);
    const QImage styles = table.grab().toImage();
    table.setItemDelegate(own);
    table.Frozen().setItemDelegate(frozenOwn);
    return {ours, styles};
}

TEST(CellPainterTest, CellsLookAsTheStyleDrawsThem) {
    struct Case {
        const char* button;
        int width;
    };
    for (const Case& c : {Case{"PageLoad.Verification", MainWindow::kDefaultWidth},
                          Case{"PageLoad.Verification2", MainWindow::kDefaultWidth},
                          Case{"PageLoad.Verification", 360}}) {
        testing::TestApp app;
        MainWindow window(app.world(), app.platform().numbers, nullptr);
        window.resize(c.width, MainWindow::kDefaultHeight);
        window.show();
        app.Open("Formulaire");
        app.TypeWorkedExample("1234567");
        app.Press(c.button);
        window.Sync();
        RunEvents();
        // A table is named after its grid (GridTable has no meta-object of its own for a cast).
        std::vector<GridTable*> tables;
        for (QTableView* view : window.findChildren<QTableView*>()) {
            if (view->objectName().endsWith(QStringLiteral(".grille"))) {
                tables.push_back(static_cast<GridTable*>(view));
            }
        }
        ASSERT_FALSE(tables.empty());
        for (GridTable* table : tables) {
            const std::string where = std::string(c.button) + " at " + std::to_string(c.width) +
                                      " px, " + table->objectName().toStdString();
            {
                const auto [ours, styles] = BothWays(*table);
                EXPECT_TRUE(ours == styles) << where << ": plain";
            }
            const QModelIndex chosen = table->Cells().index(1, table->Cells().columnCount() - 1);
            table->setFocus(Qt::TabFocusReason);
            table->setCurrentIndex(chosen);
            RunEvents();
            {
                const auto [ours, styles] = BothWays(*table);
                EXPECT_TRUE(ours == styles) << where << ": a chosen cell with the focus";
            }
            table->clearSelection();
            table->setCurrentIndex({});
            table->clearFocus();
            for (QTableView* view : {static_cast<QTableView*>(table), &table->Frozen()}) {
                view->setColumnWidth(0, 14);
                view->setColumnWidth(table->Cells().columnCount() - 1, 20);
            }
            RunEvents();
            {
                const auto [ours, styles] = BothWays(*table);
                EXPECT_TRUE(ours == styles) << where << ": columns too narrow for their figures";
            }
        }
    }
}

}  // namespace
}  // namespace amort::frontend
