#pragma once

#include <QPointer>

#include "statistics_window.h"

class QContextMenuEvent;
class QMenu;
class QWidget;

namespace sorbane {

class Game;

// The main window's background menu, whose one entry opens the statistics
// window beside it, or raises it when open; and the refreshing of that window.
class StatisticsMenu {
 public:
  StatisticsMenu(const Game& game, QWidget* form);
  ~StatisticsMenu();

  // A context-menu request that reached the main window. From the mouse it
  // opens the menu only over the background: buttons and the check box keep
  // theirs (none); text fields and the size box answer with their own before
  // the request comes here. From the keyboard it opens the menu at once.
  void Offer(QContextMenuEvent* event);

  // Opens the statistics window, or raises it when open.
  void ShowStatistics();

  // Brings the open statistics window up to date with the game, at the end
  // of each event.
  void Refresh();
  // The same at a frame of a run, as far as the window's share of the run
  // allows.
  void FollowFrame();

  QMenu* Menu() const { return menu_; }
  TStatisticsForm* Window() const { return window_; }

 private:
  const Game& game_;
  QWidget* form_;
  QMenu* menu_;
  QPointer<TStatisticsForm> window_;
};

}  // namespace sorbane
