#include "frontend/ScreenRenderer.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <unordered_map>
#include <unordered_set>

#include "frontend/Accessibility.h"
#include "frontend/CellPress.h"
#include "frontend/ChartWidget.h"
#include "frontend/ElementLook.h"
#include "frontend/GridTable.h"
#include "frontend/InputValidators.h"
#include "frontend/PictureWidget.h"
#include "frontend/RefusalCaption.h"
#include "frontend/SideScrollArea.h"
#include "frontend/StackingRow.h"
#include "frontend/TableFontWarmUp.h"
#include "frontend/TextLabel.h"
#include "platform/ScreenKeys.h"
#include "platform/World.h"
#include "view/LookTokens.h"

namespace amort::frontend {

// Where the children of a container go.
struct ScreenRenderer::Slot {
    QWidget* widget = nullptr;  // the parent widget of the children
    QBoxLayout* box = nullptr;
    QGridLayout* grid = nullptr;
    int columns = 1;
    int count = 0;
    bool stretched = false;  // a child takes the spare room, so no end stretch is needed
    bool scrolls = false;    // it or a container round it scrolls
    bool deferred = false;   // its children come when it is first shown

    void Add(QWidget* child, int stretch) {
        if (grid != nullptr) {
            grid->addWidget(child, count / columns, count % columns);
        } else {
            box->addWidget(child, stretch);
            stretched = stretched || stretch > 0;
        }
        ++count;
    }
};

namespace {

// The widest the page's column grows: its fields stay about 560 px wide in a wide window. A
// page with a table or a chart grows to the look's wide width there.
constexpr int kColumnWidth = 584;
// How long after a screen is built its hidden parts start to be built ahead: past its first
// paint and the layout passes after it.
constexpr int kAheadDelayMs = 250;

std::uint64_t Key(ObjectId id) {
    return static_cast<std::uint64_t>(id);
}

QAccessible::Role LabelRole(StyleRole role, const LabelElement& label) {
    // A pressable label (the rate header) is used as a button is.
    if (label.action) return QAccessible::Button;
    switch (label.announcement) {
        case Announcement::Alert:
            return QAccessible::AlertMessage;
        case Announcement::Polite:
            return QAccessible::Notification;
        case Announcement::None:
            break;
    }
    const bool heading = role == StyleRole::Heading || role == StyleRole::Title;
    return heading ? QAccessible::Heading : QAccessible::StaticText;
}

QBoxLayout* Box(QWidget* owner, bool row, int spacing) {
    QBoxLayout* box = row ? static_cast<QBoxLayout*>(new QHBoxLayout(owner))
                          : static_cast<QBoxLayout*>(new QVBoxLayout(owner));
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(spacing);
    return box;
}

QWidget* CreatePicture(const view::DrawnObject& drawn, QWidget* parent) {
    const auto& picture = *drawn.model->ElementAs<PictureElement>();
    auto* image = new PictureWidget(QString::fromStdString(picture.imageId), parent);
    SetAccessibleRole(*image, QAccessible::Graphic);
    image->SetOpacity(static_cast<float>(drawn.opacity));
    image->setAccessibleName(QString::fromStdString(picture.description));
    return image;
}

QWidget* CreateChart(const ChartElement& chart, QWidget* parent) {
    auto* drawing = new ChartWidget(parent);
    drawing->SetChart(chart);
    return drawing;
}

}  // namespace

ScreenRenderer::ScreenRenderer(World& world, const NumberFormat& numbers, QWidget* parent)
    : QWidget(parent), world_(world), numbers_(numbers), changes_(world, {}) {
    setObjectName(QStringLiteral("screenArea"));
    InstallAccessibility();
    layout_ = new QVBoxLayout(this);
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
}

ScreenRenderer::~ScreenRenderer() = default;

QWidget* ScreenRenderer::WidgetOf(ObjectId id) const {
    for (const auto& bound : bound_) {
        if (bound->id == id) return bound->widget;
    }
    return nullptr;
}

std::vector<std::pair<std::string, QRect>> ScreenRenderer::ItemGeometry() const {
    std::vector<std::pair<std::string, QRect>> items;
    for (const auto& bound : bound_) {
        if (bound->kind != view::DrawnKind::Table || !bound->widget->isVisible()) continue;
        auto named = static_cast<GridTable*>(bound->widget)->NamedGeometry();
        items.insert(items.end(), named.begin(), named.end());
    }
    return items;
}

bool ScreenRenderer::PressBack() {
    return Click(DutyButton(world_, ButtonDuty::Back));
}

bool ScreenRenderer::CloseOpen() {
    const ObjectId open = EscapeCloses(world_);
    return open != ObjectId::None && world_.Close(open);
}

bool ScreenRenderer::Click(ObjectId button) {
    auto* push = qobject_cast<QPushButton*>(WidgetOf(button));
    if (push == nullptr || !push->isVisible() || !push->isEnabled()) return false;
    push->click();
    return true;
}

void ScreenRenderer::ScrollPage(int pages) {
    auto* page =
        page_ == nullptr ? nullptr : page_->findChild<QScrollArea*>(QStringLiteral("body"));
    if (page == nullptr) return;
    page->verticalScrollBar()->triggerAction(pages > 0 ? QAbstractSlider::SliderPageStepAdd
                                                       : QAbstractSlider::SliderPageStepSub);
}

bool ScreenRenderer::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) ||
        (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        return QWidget::eventFilter(watched, event);
    }
    for (const auto& bound : bound_) {
        if (bound->widget != watched) continue;
        if (bound->kind == view::DrawnKind::Button) {
            // Enter presses a focused button, as Space does.
            static_cast<QPushButton*>(bound->widget)->click();
            return true;
        }
        if (bound->kind == view::DrawnKind::Input) {
            // Enter moves on to the next field, and from the last one presses the main button.
            const ObjectId target = EnterTarget(world_, bound->id);
            if (QWidget* next = WidgetOf(target); next != nullptr && next->isVisible()) {
                if (world_.Find(target)->ElementAs<InputElement>() != nullptr) {
                    next->setFocus(Qt::TabFocusReason);
                } else {
                    Click(target);
                }
            }
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ScreenRenderer::Sync() {
    if (changes_.Stale() || numbers_.decimalSeparator != separator_) {
        Rebuild();
        return;
    }
    const Bound* revealed = nullptr;
    const Bound* focused = nullptr;
    bool announced = false;
    for (view::ViewChange& change : changes_.Changes()) {
        auto it = byId_.find(Key(change.id));
        if (it == byId_.end()) continue;
        // Its children before it shows: the bound widget stays where it is (bound_ owns it).
        if (!change.built.empty()) BuildDeferred(change.id, change.built);
        Apply(*it->second, change);
        if (change.focus) focused = it->second;
        if (change.reveal) {
            revealed = it->second;
            announced = change.text.has_value();
        }
    }
    // Once every change is in: the page's layout then holds the widget where it is drawn.
    if (revealed != nullptr) Reveal(*revealed, announced);
    if (focused != nullptr) Focus(*focused);
    // A table reads its cells itself, and redraws only what changed.
    for (const Bound* table : tables_) {
        const ScreenObject* object = world_.Find(table->id);
        if (object != nullptr && !object->dying) static_cast<GridTable*>(table->widget)->Sync();
    }
}

void ScreenRenderer::Rebuild() {
    separator_ = numbers_.decimalSeparator;
    ++rebuilds_;
    bound_.clear();
    byId_.clear();
    tables_.clear();
    deferred_.clear();
    wideColumn_ = nullptr;
    wide_ = false;
    // Sync never runs inside a widget's own signal, so the old screen can go at once.
    delete page_;
    // The page is a child of the screen area from the start, hidden until it is whole: a page
    // built apart and attached afterwards has every widget's style sheet matched a second time
    // (the reparenting restyles the whole tree), and each scroll area's content measured again.
    page_ = new QWidget(this);
    page_->hide();
    page_->setObjectName(QStringLiteral("page"));
    Slot root;
    root.widget = page_;
    root.box = Box(page_, false, 0);
    root.stretched = true;

    std::unordered_map<std::uint64_t, Slot> slots;
    const std::vector<view::DrawnObject> tree = changes_.Tree();
    for (const view::DrawnObject& drawn : tree) {
        // A table's cells have no widgets: its one view draws them.
        if (drawn.tableCell) continue;
        Slot* parent = &root;
        if (drawn.parent != ObjectId::None) {
            auto it = slots.find(Key(drawn.parent));
            if (it == slots.end()) continue;
            parent = &it->second;
        }
        Place(drawn, *parent, slots);
    }
    SetBuddies(tree);
    // Before the page's first layout, which then holds the width.
    FitWidth();
    FinishPage(slots);
    if (!deferred_.empty()) BuildAheadAfter(kAheadDelayMs);
}

void ScreenRenderer::BuildAheadAfter(int milliseconds) {
    QTimer::singleShot(milliseconds, this, [this, page = rebuilds_] {
        // A new screen, or one the model loaded and Sync has not built yet, starts again.
        if (page != rebuilds_ || changes_.Stale()) return;
        std::optional<view::ViewChange> next = changes_.GiveAhead();
        if (!next) return;
        BuildDeferred(next->id, next->built);
        // One hidden part at a time: what the user does meanwhile comes first.
        BuildAheadAfter(0);
    });
}

void ScreenRenderer::SetBuddies(const std::vector<view::DrawnObject>& tree) {
    for (const view::DrawnObject& drawn : tree) {
        // The caption above a field is its label: a click on it focuses the field.
        if (drawn.caption == ObjectId::None) continue;
        if (auto* caption = qobject_cast<QLabel*>(WidgetOf(drawn.caption))) {
            caption->setBuddy(WidgetOf(drawn.id));
        }
    }
}

void ScreenRenderer::BuildDeferred(ObjectId id, const std::vector<view::DrawnObject>& built) {
    const auto deferred = deferred_.find(Key(id));
    if (deferred == deferred_.end()) return;
    std::unordered_map<std::uint64_t, Slot> slots;
    Slot& root = slots.emplace(Key(id), *deferred->second).first->second;
    root.deferred = false;
    deferred_.erase(deferred);
    const std::size_t known = tables_.size();
    for (const view::DrawnObject& drawn : built) {
        if (drawn.tableCell) continue;
        auto parent = slots.find(Key(drawn.parent));
        if (parent != slots.end()) Place(drawn, parent->second, slots);
    }
    SetBuddies(built);
    for (std::size_t t = known; t < tables_.size(); ++t) {
        static_cast<GridTable*>(tables_[t]->widget)->SetWide(wide_);
    }
    SettleSlots(slots);
}

void ScreenRenderer::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    FitWidth();
}

void ScreenRenderer::FitWidth() {
    const bool wide = wideColumn_ != nullptr && width() >= view::look::kWideScreen;
    if (wide == wide_) return;
    wide_ = wide;
    wideColumn_->setMaximumWidth(wide ? view::look::kWideWidth : kColumnWidth);
    for (const Bound* table : tables_) static_cast<GridTable*>(table->widget)->SetWide(wide);
}

void ScreenRenderer::Place(const view::DrawnObject& drawn, Slot& parent,
                           std::unordered_map<std::uint64_t, Slot>& slots) {
    auto bound = std::make_unique<Bound>();
    Slot own;
    own.scrolls = parent.scrolls;
    QWidget* widget = Create(drawn, parent.widget, *bound, own);
    if (!drawn.pageTitle.empty()) {
        // The header shows the title's short form; the whole title heads the page.
        auto* heading = new TextLabel(QString::fromStdString(drawn.pageTitle), own.widget);
        heading->setObjectName(QStringLiteral("title.page"));
        const TextLook look = RoleLook(StyleRole::Heading);
        ApplyTextLook(*heading, look);
        SetTextColour(*heading, look.colour);
        heading->setWordWrap(true);
        heading->setIndent(0);
        SetAccessibleRole(*heading, QAccessible::Heading);
        own.Add(heading, 0);
    }
    if (own.widget != nullptr) {
        own.deferred = drawn.deferred;
        if (own.deferred) deferred_.emplace(Key(drawn.id), std::make_unique<Slot>(own));
        slots.emplace(Key(drawn.id), own);
    }

    int stretch = 0;
    if (const auto* container = drawn.model->ElementAs<ContainerElement>()) {
        stretch = container->stretch;
        // A scroll area takes the room left in its column, as a phone screen's body does.
        if (drawn.kind == view::DrawnKind::Scroll && !drawn.inScroll && stretch == 0) stretch = 1;
    }
    // In a row the text takes the spare room (a header's title beside its button); a row
    // of buttons shares it evenly.
    if (drawn.inRow && drawn.kind == view::DrawnKind::Label && stretch == 0) stretch = 1;
    parent.Add(widget, stretch);
    if (bound->refusal != nullptr) parent.Add(bound->refusal, 0);
    bound->visible = view::TakesRoom(drawn.shown, drawn.kind, drawn.text);
    if (!bound->visible) widget->setVisible(false);
    if (bound->kind == view::DrawnKind::Table) tables_.push_back(bound.get());
    byId_[Key(drawn.id)] = bound.get();
    bound_.push_back(std::move(bound));
}

void ScreenRenderer::SettleSlots(std::unordered_map<std::uint64_t, Slot>& slots) {
    for (auto& [key, slot] : slots) {
        // A deferred container is settled when its children come.
        if (slot.deferred) continue;
        // Columns keep their content at the top rather than spreading it over the height.
        if (slot.box != nullptr && slot.box->direction() == QBoxLayout::TopToBottom &&
            !slot.stretched) {
            slot.box->addStretch(1);
        }
        // A layout keeps what it learnt of a container when first asked, before the container
        // had its children; nothing tells it the container has grown until the events of a later
        // layout pass. Told now, the first layout is the final one: a scroll area knows how tall
        // its page is and whether it needs its scroll bar before the page is first painted.
        slot.widget->updateGeometry();
    }
}

void ScreenRenderer::FinishPage(std::unordered_map<std::uint64_t, Slot>& slots) {
    SettleSlots(slots);
    layout_->addWidget(page_);
    page_->show();
    // Showing the page posts the layout passes of the containers it resized, and a pass may post
    // its parent's. They run here rather than after the first paint, which they would follow
    // with a second one (a scroll bar's new range, a label measured again). A page nests fewer
    // levels than this, and a pass with nothing posted costs nothing.
    for (int pass = 0; pass < 8; ++pass) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    }
    // Each widget shown posts its first paint for later, the scroll bars these passes showed
    // too; on xcb the window's paint could come between, and theirs made a second pass. Their
    // updates are asked for now, so the page's first paint holds them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateLater);
    // A new screen starts the keyboard at its top: Tab then reaches its first control (the way
    // back, or the first field). The focus stays where it is when it is elsewhere (the advert).
    const QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr || isAncestorOf(focus)) page_->setFocus(Qt::OtherFocusReason);
    // A page with fields is where tables are asked for: their fonts are made ready meanwhile.
    if (page_->findChild<QLineEdit*>() != nullptr) WarmTableFontsWhenIdle();
}

QWidget* ScreenRenderer::Create(const view::DrawnObject& drawn, QWidget* parent, Bound& bound,
                                Slot& own) {
    const ScreenObject& object = *drawn.model;
    bound.id = drawn.id;
    bound.kind = drawn.kind;
    bound.role = object.role;
    bound.shown = drawn.shown;
    QWidget* widget = nullptr;
    switch (drawn.kind) {
        case view::DrawnKind::Table: {
            // One view draws the whole table; its cells get no widgets (and no slot) of their own.
            auto* table = new GridTable(world_, drawn.id, parent);
            table->SetOnCellPressed([this](const std::string& name) { world_.PressCell(name); });
            widget = table;
            break;
        }
        case view::DrawnKind::Scroll:
            widget = CreateScroll(drawn, parent, own);
            break;
        case view::DrawnKind::Column:
        case view::DrawnKind::Row:
        case view::DrawnKind::Grid:
            widget = CreateContainer(drawn, parent, own);
            break;
        case view::DrawnKind::Label:
            widget = CreateLabel(drawn, parent, bound);
            break;
        case view::DrawnKind::Input:
            widget = CreateInput(drawn, parent, bound);
            break;
        case view::DrawnKind::Button:
            widget = CreateButton(drawn, parent);
            break;
        case view::DrawnKind::Picture:
            widget = CreatePicture(drawn, parent);
            break;
        case view::DrawnKind::Chart:
            widget = CreateChart(*object.ElementAs<ChartElement>(), parent);
            break;
        case view::DrawnKind::Panel:
            widget = new QWidget(parent);
            own.widget = widget;
            own.box = Box(widget, false, 8);
            break;
    }
    widget->setObjectName(QString::fromStdString(object.name));
    widget->setAttribute(Qt::WA_StyledBackground, true);
    bound.widget = widget;
    return widget;
}

QWidget* ScreenRenderer::CreateScroll(const view::DrawnObject& drawn, QWidget* parent, Slot& own) {
    const auto& container = *drawn.model->ElementAs<ContainerElement>();
    const QString name = QString::fromStdString(drawn.model->name);
    own.columns = std::max(1, container.columns);
    // The page scrolls up and down; a scroll area inside it only sideways (a table wider than
    // the screen), its height following its content.
    const bool nested = drawn.inScroll;
    QScrollArea* scroll = nullptr;
    if (nested) {
        scroll = new SideScrollArea(parent);
    } else {
        scroll = new QScrollArea(parent);
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    // Nothing to do in the area itself: no tab stop (the keys that page move the page, and the
    // focus brings what it reaches into view).
    scroll->setFocusPolicy(Qt::NoFocus);
    auto* content = new QWidget;
    content->setObjectName(name + QStringLiteral(".content"));
    own.widget = content;
    if (nested) {
        own.box = Box(content, false, container.spacing);
    } else {
        // The page's column: the screen's width on a phone, a readable measure centred in a
        // wide window.
        QBoxLayout* centre = Box(content, true, 0);
        auto* column = new QWidget(content);
        column->setObjectName(name + QStringLiteral(".column"));
        column->setMaximumWidth(kColumnWidth);
        if (drawn.widens) wideColumn_ = column;
        column->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        centre->addStretch(0);
        centre->addWidget(column, 1);
        centre->addStretch(0);
        own.widget = column;
        own.box = Box(column, false, container.spacing);
        own.box->setContentsMargins(12, 12, 12, 16);
    }
    own.scrolls = true;
    scroll->setWidget(content);
    if (nested) content->installEventFilter(scroll);
    return scroll;
}

QWidget* ScreenRenderer::CreateContainer(const view::DrawnObject& drawn, QWidget* parent,
                                         Slot& own) {
    const auto& container = *drawn.model->ElementAs<ContainerElement>();
    own.columns = std::max(1, container.columns);
    auto* widget = new QWidget(parent);
    own.widget = widget;
    if (drawn.kind == view::DrawnKind::Row && drawn.inScroll) {
        // A row in the page, which can grow downwards: stacked rather than wider than the
        // screen when narrow. The heading bar above the page stays a row.
        own.box = new StackingRow(widget, container.spacing);
    } else if (drawn.kind == view::DrawnKind::Grid) {
        auto* grid = new QGridLayout(widget);
        grid->setContentsMargins(0, 0, 0, 0);
        grid->setHorizontalSpacing(container.spacing);
        grid->setVerticalSpacing(container.spacing);
        for (int c = 0; c < own.columns; ++c) grid->setColumnStretch(c, 1);
        own.grid = grid;
    } else {
        own.box = Box(widget, drawn.kind == view::DrawnKind::Row, container.spacing);
    }
    return widget;
}

QWidget* ScreenRenderer::CreateLabel(const view::DrawnObject& drawn, QWidget* parent,
                                     Bound& bound) {
    const ScreenObject& object = *drawn.model;
    const auto& label = *object.ElementAs<LabelElement>();
    auto* text = new TextLabel(parent);
    text->setTextFormat(Qt::PlainText);
    // Every text starts at the column's edge, headings and body alike.
    text->setIndent(0);
    const bool cell = object.role == StyleRole::TableCell || object.role == StyleRole::TableHeader;
    text->setWordWrap(!cell || object.role == StyleRole::TableHeader);
    if (object.role == StyleRole::TableCell) {
        text->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    } else if (object.role == StyleRole::TableHeader) {
        text->setAlignment(Qt::AlignCenter);
    }
    bound.announcement = label.announcement;
    bound.empty = drawn.text.empty();
    SetAccessibleRole(*text, LabelRole(object.role, label));
    text->setText(QString::fromStdString(drawn.text));
    const TextLook look = RoleLook(object.role);
    ApplyTextLook(*text, look);
    if (const auto colour =
            drawn.colour ? std::optional(ShownQColor(*drawn.colour)) : look.colour) {
        SetTextColour(*text, colour);
    }
    if (label.action) {
        MakePressable(text, [this, name = object.name] { world_.PressCell(name); });
    }
    return text;
}

QWidget* ScreenRenderer::CreateInput(const view::DrawnObject& drawn, QWidget* parent,
                                     Bound& bound) {
    const ScreenObject& object = *drawn.model;
    const auto& input = *object.ElementAs<InputElement>();
    auto* field = new QLineEdit(parent);
    field->setObjectName(QString::fromStdString(object.name));
    field->setPlaceholderText(QString::fromStdString(input.placeholder));
    field->setAccessibleName(QString::fromStdString(
        input.accessibleName.empty() ? input.caption : input.accessibleName));
    auto* validator = new FieldValidator(input, numbers_.decimalSeparator, field);
    field->setValidator(validator);
    if (input.contentType != ContentType::Text) {
        field->setInputMethodHints(input.contentType == ContentType::Integer
                                       ? Qt::ImhPreferNumbers
                                       : Qt::ImhFormattedNumbersOnly);
    }
    auto* refusal = new RefusalCaption(*field, parent);
    validator->SetOnRefused([refusal](const std::string& reason) { refusal->Show(reason); });
    refusal->SetMark(drawn.mark);
    bound.refusal = refusal;
    field->installEventFilter(this);
    field->setText(QString::fromStdString(drawn.text));
    QObject::connect(field, &QLineEdit::textEdited, field, [this, id = drawn.id](const QString& t) {
        std::string typed = t.toStdString();
        try {
            world_.SetInputText(id, typed);
            changes_.Shown(id, typed);
        } catch (const MissingObject&) {
            // The field's object went away with its screen; the next sync rebuilds.
        }
    });
    return field;
}

QWidget* ScreenRenderer::CreateButton(const view::DrawnObject& drawn, QWidget* parent) {
    const ScreenObject& object = *drawn.model;
    const auto& button = *object.ElementAs<ButtonElement>();
    auto* push = new QPushButton(QString::fromStdString(drawn.text), parent);
    push->setCursor(Qt::PointingHandCursor);
    push->setAutoDefault(false);
    if (object.role == StyleRole::SecondaryButton &&
        parent->objectName() != QLatin1String("header")) {
        push->setStyleSheet(SecondaryButtonSheet());
    }
    if (!button.accessibleName.empty()) {
        push->setAccessibleName(QString::fromStdString(button.accessibleName));
    }
    push->installEventFilter(this);
    QObject::connect(push, &QPushButton::clicked, push,
                     [this, id = drawn.id] { world_.Press(id); });
    return push;
}

void ScreenRenderer::Apply(Bound& bound, view::ViewChange& change) {
    if (change.shown) bound.shown = *change.shown;
    if (change.text) ApplyText(bound, *change.text);
    if (change.colour) {
        SetTextColour(*bound.widget, *change.colour ? std::optional(ShownQColor(**change.colour))
                                                    : RoleLook(bound.role).colour);
    }
    if (change.opacity) {
        static_cast<PictureWidget*>(bound.widget)->SetOpacity(static_cast<float>(*change.opacity));
    }
    if (change.chart != nullptr) static_cast<ChartWidget*>(bound.widget)->SetChart(*change.chart);
    if (change.accessibleName) {
        // Empty: the button's text names it again.
        bound.widget->setAccessibleName(QString::fromStdString(*change.accessibleName));
    }
    if (change.mark && bound.refusal != nullptr) {
        static_cast<RefusalCaption*>(bound.refusal)->SetMark(*change.mark);
    }
    if (const bool visible = bound.shown && !bound.empty; visible != bound.visible) {
        bound.visible = visible;
        bound.widget->setVisible(visible);
    }
}

void ScreenRenderer::Focus(const Bound& bound) {
    if (!bound.visible) return;
    bound.widget->setFocus(Qt::OtherFocusReason);
    auto* page = page_->findChild<QScrollArea*>(QStringLiteral("body"));
    if (page == nullptr || !bound.widget->isVisibleTo(page)) return;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    page->ensureWidgetVisible(bound.widget, 0, 16);
}

void ScreenRenderer::Reveal(const Bound& bound, bool announced) {
    if (!bound.visible) return;
    if (!announced && bound.announcement != Announcement::None) {
        AnnounceChange(*bound.widget, bound.announcement == Announcement::Alert);
    }
    auto* page = page_->findChild<QScrollArea*>(QStringLiteral("body"));
    if (page == nullptr || !bound.widget->isVisibleTo(page)) return;
    // The texts and panels just changed: the page's layout first, then the least scroll that
    // shows the widget whole within the page, which ends above the banner.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    page->ensureWidgetVisible(bound.widget, 0, 16);
}

void ScreenRenderer::ApplyText(Bound& bound, const std::string& text) {
    const QString shown = QString::fromStdString(text);
    switch (bound.kind) {
        case view::DrawnKind::Label:
            bound.empty = text.empty();
            static_cast<QLabel*>(bound.widget)->setText(shown);
            if (bound.announcement != Announcement::None) {
                AnnounceChange(*bound.widget, bound.announcement == Announcement::Alert);
            }
            return;
        case view::DrawnKind::Input: {
            auto* field = static_cast<QLineEdit*>(bound.widget);
            // The model's text, not the student's typing: the validator lets it through quietly.
            if (const auto* validator = dynamic_cast<const FieldValidator*>(field->validator())) {
                validator->Hold(shown);
            }
            field->setText(shown);
            return;
        }
        case view::DrawnKind::Button:
            static_cast<QPushButton*>(bound.widget)->setText(shown);
            return;
        default:
            return;
    }
}

}  // namespace amort::frontend
