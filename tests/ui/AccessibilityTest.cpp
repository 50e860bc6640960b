// The window as a screen reader and the Tab key walk it, on every screen: each field named by its
// caption, the way back named "Retour au menu", messages and headings with their roles, tables
// with their column headers, the splash picture described, nothing hidden in the tree, and tab
// stops on what can be used only.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <map>
#include <string>

#include "frontend/GridTable.h"
#include "frontend/MainWindow.h"
#include "ui/WindowTest.h"

namespace amort::frontend {
namespace {

class AccessibilityTest : public WindowTest {
protected:
    void Open(const std::string& screen) {
        app_.Open(screen);
        window_.Sync();
        QApplication::sendPostedEvents();
    }
    // Every interface under the window, depth first, with the object each stands for.
    void Walk(const std::function<void(QAccessibleInterface&)>& visit) {
        std::function<void(QAccessibleInterface*, int)> walk = [&](QAccessibleInterface* node,
                                                                   int depth) {
            ASSERT_NE(node, nullptr);
            ASSERT_LT(depth, 64) << "the tree loops";
            visit(*node);
            for (int i = 0; i < node->childCount(); ++i) walk(node->child(i), depth + 1);
        };
        walk(QAccessible::queryAccessibleInterface(&window_), 0);
    }
    // Accessible interfaces of named widgets, by name.
    std::map<std::string, QAccessibleInterface*> Named() {
        std::map<std::string, QAccessibleInterface*> named;
        Walk([&named](QAccessibleInterface& node) {
            if (node.object() != nullptr && !node.object()->objectName().isEmpty()) {
                named[node.object()->objectName().toStdString()] = &node;
            }
        });
        return named;
    }
};

TEST_F(AccessibilityTest, EveryScreenNamesItsFieldsAndHidesNothingInTheTree) {
    int fields = 0;
    for (int screen = 0; screen < app_.world().ScreenCount(); ++screen) {
        const std::string name = app_.world().ScreenName(screen);
        SCOPED_TRACE(name);
        Open(name);
        Walk([&](QAccessibleInterface& node) {
            EXPECT_FALSE(node.state().invisible)
                << "hidden in the tree: " << node.text(QAccessible::Name).toStdString() << " ("
                << (node.object() ? node.object()->objectName().toStdString() : "") << ") ";
            auto* field = qobject_cast<QLineEdit*>(node.object());
            if (field == nullptr) return;
            ++fields;
            const ObjectId id = app_.world().FindByName(field->objectName().toStdString());
            const auto* input = app_.world().Get(id).ElementAs<InputElement>();
            EXPECT_FALSE(node.text(QAccessible::Name).isEmpty())
                << field->objectName().toStdString();
            // The caption, or the field's own name where the caption is one of several alike.
            EXPECT_EQ(node.text(QAccessible::Name).toStdString(),
                      input->accessibleName.empty() ? input->caption : input->accessibleName);
            EXPECT_EQ(node.role(), QAccessible::EditableText);
        });
        EXPECT_EQ(QAccessible::queryAccessibleInterface(&window_)->role(), QAccessible::Window);
        const auto named = Named();
        EXPECT_FALSE(named.contains("interstitial")) << "the closed advert";
        if (named.contains("PageLoad.MenuPage")) {
            EXPECT_EQ(named.at("PageLoad.MenuPage")->text(QAccessible::Name), "Retour au menu");
        }
    }
    EXPECT_GT(fields, 20);
}

TEST_F(AccessibilityTest, TabStopsOnlyOnWhatCanBeUsed) {
    for (int screen = 0; screen < app_.world().ScreenCount(); ++screen) {
        const std::string name = app_.world().ScreenName(screen);
        Open(name);
        int stops = 0;
        for (QWidget* w = window_.nextInFocusChain(); w != &window_; w = w->nextInFocusChain()) {
            if (!w->isVisibleTo(&window_) || !w->isEnabled() ||
                !(w->focusPolicy() & Qt::TabFocus)) {
                continue;
            }
            ++stops;
            // A table is one stop, its cells reached by the arrows: the frozen columns' view
            // laid over it takes none. A pressable label (the rate header) is a button to a
            // screen reader, one it can press.
            QAccessibleInterface* node = QAccessible::queryAccessibleInterface(w);
            const bool pressable = qobject_cast<QLabel*>(w) != nullptr && node != nullptr &&
                                   node->role() == QAccessible::Button &&
                                   node->actionInterface() != nullptr &&
                                   node->actionInterface()->actionNames().contains(
                                       QAccessibleActionInterface::pressAction());
            const bool usable = qobject_cast<QLineEdit*>(w) != nullptr ||
                                qobject_cast<QPushButton*>(w) != nullptr ||
                                dynamic_cast<GridTable*>(w) != nullptr || pressable;
            EXPECT_TRUE(usable) << name << ": a tab stop on " << w->metaObject()->className() << " "
                                << w->objectName().toStdString();
        }
        if (name != "Splash") {
            EXPECT_GT(stops, 0) << name;
        }
    }
}

TEST_F(AccessibilityTest, TheHiddenOfflinePanelIsNotInTheTree) {
    app_.SetReachability(Reachability::ReachableViaLocalAreaNetwork);
    Open("MenuPage");
    app_.Wait(0.1);
    window_.Sync();
    ASSERT_FALSE(app_.Shown("panel"));
    EXPECT_FALSE(Named().contains("panel"));
    EXPECT_FALSE(Named().contains("panel.titre"));

    app_.SetReachability(Reachability::NotReachable);
    Open("MenuPage");
    ASSERT_TRUE(app_.Shown("panel"));
    const auto named = Named();
    ASSERT_TRUE(named.contains("panel.titre"));
    EXPECT_EQ(named.at("panel.titre")->role(), QAccessible::Heading);
    ASSERT_TRUE(named.contains("textErreur"));
    EXPECT_EQ(named.at("textErreur")->role(), QAccessible::Notification);
}

TEST_F(AccessibilityTest, AMessageIsInTheTreeAsAnAlertOnceItHasAText) {
    Open("Formulaire");
    EXPECT_FALSE(Named().contains("infosText")) << "an empty message is not read out";
    app_.Press("PageLoad.Verification");
    window_.Sync();
    const auto named = Named();
    ASSERT_TRUE(named.contains("infosText"));
    EXPECT_EQ(named.at("infosText")->role(), QAccessible::AlertMessage);
    EXPECT_EQ(named.at("infosText")->text(QAccessible::Name).toStdString(),
              "**Champ Incomplet: Nombre D'annee.");
}

// A field a failed check is about is described by what the check found, while it is marked.
TEST_F(AccessibilityTest, AMarkedFieldIsDescribedByItsMarkUntilItIsEdited) {
    Open("Formulaire");
    for (auto [field, text] : {std::pair{"inputTextna", "11"},
                               {"inputTextdaj", "15"},
                               {"inputTextdam", "3"},
                               {"inputTextdaa", "19"},
                               {"inputTextvo", "700"}}) {
        app_.Type(field, text);
    }
    app_.Press("PageLoad.Verification");
    window_.Sync();
    const auto description = [&](const char* name) {
        const auto named = Named();
        return named.contains(name) ? named.at(name)->text(QAccessible::Description).toStdString()
                                    : std::string("(missing)");
    };
    EXPECT_EQ(description("inputTextna"), "Nombre d'années : entre 3 et 10.");
    EXPECT_EQ(description("inputTextvo"), "");
    app_.Type("inputTextna", "5");
    window_.Sync();
    EXPECT_EQ(description("inputTextna"), "");
}

TEST_F(AccessibilityTest, ATableIsATableWithItsColumnHeaders) {
    Open("Formulaire");
    for (auto [field, text] : {std::pair{"inputTextna", "5"},
                               {"inputTextdaj", "15"},
                               {"inputTextdam", "3"},
                               {"inputTextdaa", "19"},
                               {"inputTextvo", "700"}}) {
        app_.Type(field, text);
    }
    app_.Press("PageLoad.Verification");
    window_.Sync();
    QApplication::sendPostedEvents();
    const auto named = Named();
    ASSERT_TRUE(named.contains("tableau.grille"));
    QAccessibleInterface* table = named.at("tableau.grille");
    EXPECT_EQ(table->role(), QAccessible::Table);
    QAccessibleTableInterface* grid = table->tableInterface();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->columnCount(), 6);
    EXPECT_EQ(grid->rowCount(), 6) << "the empty rows are not read out";
    QAccessibleInterface* vna = grid->cellAt(5, 5);
    ASSERT_NE(vna, nullptr);
    QAccessibleTableCellInterface* cell = vna->tableCellInterface();
    ASSERT_NE(cell, nullptr);
    const QList<QAccessibleInterface*> headers = cell->columnHeaderCells();
    // Qt hands these out new and keeps no hold on them: the cache is given them to free.
    for (QAccessibleInterface* header : headers) QAccessible::registerAccessibleInterface(header);
    ASSERT_EQ(headers.size(), 1);
    EXPECT_EQ(headers.front()->text(QAccessible::Name), "VNA");
    EXPECT_EQ(vna->text(QAccessible::Name), "-0.00003051758 =0");
}

TEST_F(AccessibilityTest, TheSplashPictureIsDescribed) {
    Open("Splash");
    const auto named = Named();
    ASSERT_TRUE(named.contains("image"));
    EXPECT_EQ(named.at("image")->role(), QAccessible::Graphic);
    EXPECT_TRUE(named.at("image")->text(QAccessible::Name).startsWith("Logo"));
}

}  // namespace
}  // namespace amort::frontend
