/*
 * Gives the main window a background menu whose one action opens a single statistics window beside
 * the main frame, or raises it, and forwards refreshes only while that window is shown. The
 * QPointer empties when the window closes and deletes itself, so the next request builds a new
 * one.
 */
#include "statistics_menu.h"

#include <QAbstractButton>
#include <QContextMenuEvent>
#include <QMenu>
#include <QScreen>
#include <algorithm>

#include "statistics_window.h"

namespace sorbane {

namespace {

// Beside the main window's frame, on its right where the screen has room,
// else on its left, else where it fits.
QPoint PlaceBeside(const QWidget& form, const QSize& size) {
  const QRect frame = form.frameGeometry();
  const QScreen* screen = form.screen();
  // With no screen, the clamps below leave the window at the frame's top-left corner.
  const QRect room = screen ? screen->availableGeometry() : QRect(frame.topLeft(), size);
  // Example: a frame whose right edge is at 999 puts the window at 1008; 400 wide on a screen
  // ending at 1279 it overflows, so it moves to the left of the frame.
  int x = frame.right() + 1 + 8;
  if (x + size.width() > room.right() + 1)
    x = frame.left() - 8 - size.width();
  x = std::clamp(x, room.left(), std::max(room.left(), room.right() + 1 - size.width()));
  const int y =
      std::clamp(frame.top(), room.top(), std::max(room.top(), room.bottom() + 1 - size.height()));
  return {x, y};
}

}  // namespace

StatisticsMenu::StatisticsMenu(const Game& game, QWidget* form)
    : game_(game), form_(form), menu_(new QMenu(form)) {
  menu_->setObjectName(QStringLiteral("BackgroundMenu"));
  menu_->addAction(QStringLiteral("&Statistiques…"), [this] { ShowStatistics(); });
}

StatisticsMenu::~StatisticsMenu() = default;

void StatisticsMenu::Offer(QContextMenuEvent* event) {
  if (event->reason() == QContextMenuEvent::Mouse) {
    // Walks from the widget under the pointer up to the main window; over any button it returns
    // without accepting the event or showing the menu.
    const QWidget* under = form_->childAt(form_->mapFromGlobal(event->globalPos()));
    for (; under && under != form_; under = under->parentWidget())
      if (qobject_cast<const QAbstractButton*>(under))
        return;
  }
  event->accept();
  // Not modal: a run goes on while the menu is open.
  menu_->popup(event->globalPos());
}

void StatisticsMenu::ShowStatistics() {
  if (!window_) {
    window_ = new TStatisticsForm(game_, form_);
    if (const QScreen* screen = form_->screen()) {
      const int room = screen->availableGeometry().height() - 60;  // the frame's title too
      // The height is capped at the screen's height less 60, but never below 300: an available
      // height of 700 allows at most 640.
      window_->resize(window_->width(), std::min(window_->height(), std::max(room, 300)));
    }
    window_->move(PlaceBeside(*form_, window_->size()));
  }
  window_->show();
  window_->raise();
  window_->activateWindow();
}

void StatisticsMenu::Refresh() {
  if (!window_ || !window_->isVisible())
    return;
  window_->Refresh();
}

void StatisticsMenu::FollowFrame() {
  if (window_ && window_->isVisible())
    window_->FollowFrame();
}

}  // namespace sorbane
