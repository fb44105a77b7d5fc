// The boxes and the keyboard under a real window manager: run on an X server
// of its own with openbox in its default configuration
// (tests/support/x_session.sh --wm). Geometry and window properties are read
// back from the X server with xwininfo and xprop, keys are sent through the
// server with xdotool, so that the window manager sees them first.
#include <QProcess>
#include <QRegularExpression>

#include "message_box.h"
#include "ui_fixture.h"

namespace sorbane::testing {
namespace {

QString XTool(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished(5000) || process.exitCode() != 0)
    ADD_FAILURE() << program.toStdString() << " " << arguments.join(' ').toStdString()
                  << " failed: " << process.readAllStandardError().toStdString();
  return QString::fromUtf8(process.readAllStandardOutput());
}

QString Id(WId window) {
  return QString::number(window);
}

QString Property(WId window, const char* name) {
  return XTool("xprop", {"-id", Id(window), name});
}

// The window's frame, as the X server has it: the client's place less the
// frame extents that the window manager announces; empty while unframed.
QRect Frame(WId window) {
  const QString info = XTool("xwininfo", {"-id", Id(window)});
  const auto field = [&info](const char* name) {
    const QRegularExpression pattern(QString("%1:\\s+(-?\\d+)").arg(name));
    return pattern.match(info).captured(1).toInt();
  };
  const QRegularExpressionMatch extents = QRegularExpression("= (\\d+), (\\d+), (\\d+), (\\d+)")
                                              .match(Property(window, "_NET_FRAME_EXTENTS"));
  if (!extents.hasMatch())
    return {};
  const int left = extents.captured(1).toInt();
  const int right = extents.captured(2).toInt();
  const int top = extents.captured(3).toInt();
  const int bottom = extents.captured(4).toInt();
  return QRect(field("Absolute upper-left X") - left, field("Absolute upper-left Y") - top,
               field("Width") + left + right, field("Height") + top + bottom);
}

bool Viewable(WId window) {
  return XTool("xwininfo", {"-id", Id(window)}).contains("IsViewable");
}

// Lets the event loop run until done() holds, for at most ten seconds (the
// window manager may be slowed down on purpose). True once it has held: a
// second look could catch the windows in a later change of the manager's.
template <typename Done>
bool WaitFor(Done done) {
  for (int i = 0; i < 1000; ++i) {
    if (done())
      return true;
    QTest::qWait(10);
  }
  return false;
}

// The frame once the window manager has framed the window and it has stood
// still for a moment.
QRect SettledFrame(WId window) {
  QRect last;
  int same = 0;
  WaitFor([&] {
    const QRect now = Frame(window);
    same = !now.isEmpty() && now == last ? same + 1 : 0;
    last = now;
    return same >= 5;
  });
  return last;
}

void Keys(const char* keys) {
  XTool("xdotool", {"key", "--delay", "20", keys});
}

// Where the tests ask for a box's outer top-left corner (the program asks
// for the main window's left and top + 40; where the main window itself
// stands is its own placement's business).
const QPoint kCorner(300, 200);

class BoxesUnderWmTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    ASSERT_FALSE(SettledFrame(form().winId()).isEmpty()) << "openbox framed no main window";
  }

  // What every box must be to the window manager, checked on the open box.
  void ExpectDialogOfTheMainWindow(QWidget* box, QPoint corner = kCorner) {
    const WId id = box->winId();
    const QRect frame = SettledFrame(id);
    EXPECT_EQ(frame.topLeft(), corner);

    EXPECT_TRUE(Property(id, "_NET_WM_WINDOW_TYPE").contains("= _NET_WM_WINDOW_TYPE_DIALOG"));
    EXPECT_TRUE(Property(id, "WM_TRANSIENT_FOR")
                    .contains(QString("window id # 0x%1").arg(form().winId(), 0, 16)));
    EXPECT_TRUE(Property(id, "_NET_WM_STATE").contains("_NET_WM_STATE_MODAL"));
    const QString allowed = Property(id, "_NET_WM_ALLOWED_ACTIONS");
    EXPECT_FALSE(allowed.contains("MAXIMIZE")) << allowed.toStdString();
    EXPECT_FALSE(allowed.contains("RESIZE")) << allowed.toStdString();
    // Motif hints: no minimise (8) or maximise (16) function, no minimise
    // (32) or maximise (64) button.
    const QRegularExpressionMatch motif =
        QRegularExpression("= 0x\\w+, 0x(\\w+), 0x(\\w+)").match(Property(id, "_MOTIF_WM_HINTS"));
    ASSERT_TRUE(motif.hasMatch());
    EXPECT_EQ(motif.captured(1).toInt(nullptr, 16) & (8 | 16), 0);
    EXPECT_EQ(motif.captured(2).toInt(nullptr, 16) & (32 | 64), 0);

    // Openbox still offers to minimise a dialog: the box comes straight back.
    XTool("xdotool", {"windowminimize", Id(id)});
    QTest::qWait(300);
    EXPECT_TRUE(WaitFor([&] { return Viewable(id); })) << "the box stayed minimised";
    EXPECT_TRUE(WaitFor([&] { return Viewable(id) && Viewable(form().winId()); }))
        << "the main window stayed minimised";
    // Minimising the main window takes the box with it: both come back.
    XTool("xdotool", {"windowminimize", Id(form().winId())});
    QTest::qWait(300);
    EXPECT_TRUE(WaitFor([&] { return Viewable(id) && Viewable(form().winId()); }))
        << "minimised with the main window, the box stayed so";
  }
};

TEST_F(BoxesUnderWmTest, MessageBoxIsAFixedDialogOfTheMainWindowAtItsOuterCorner) {
  OnNextModal([this](QWidget* box) {
    ExpectDialogOfTheMainWindow(box);
    box->close();
  });
  ShowMessageAt(QStringLiteral("Il faut générer une combinaison avant de générer un tirage..."),
                kCorner.x(), kCorner.y());
}

TEST_F(BoxesUnderWmTest, InputBoxIsAFixedDialogOfTheMainWindowAtItsOuterCorner) {
  // Its first showing, and a later one, elsewhere, of the same window.
  for (const QPoint corner : {kCorner, kCorner + QPoint(57, 31)}) {
    SCOPED_TRACE(corner.x());
    OnNextModal([this, corner](QWidget* box) {
      ExpectDialogOfTheMainWindow(box, corner);
      box->close();
    });
    Form2->Prompt(QStringLiteral("Arrêt si meilleur gain >= 36340 €"),
                  QStringLiteral("Saisissez une somme valide, sans espace ni\ncaractère :"),
                  QStringLiteral("36340"), corner.x(), corner.y());
  }
}

// The main window in the screen's bottom-right corner: the boxes that its
// commands open at its corner + 40, + 40 stand wholly on the screen.
TEST_F(BoxesUnderWmTest, BoxesOfAMainWindowInTheBottomRightCornerAreWhollyOnTheScreen) {
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  // Smaller than the boxes, so that they would reach beyond the screen.
  form().resize(200, 150);
  ASSERT_TRUE(WaitFor([&] { return Frame(form().winId()).width() < 300; }));
  const QSize outer = SettledFrame(form().winId()).size();
  const QPoint corner = screen.bottomRight() - QPoint(outer.width() - 1, outer.height() - 1);
  form().move(corner);  // a window's position is its frame's
  ASSERT_TRUE(WaitFor([&] { return Frame(form().winId()).topLeft() == corner; }))
      << "the main window did not reach the corner";
  ExpectBoxesOnScreen(c(), screen, [](QWidget* box) { return SettledFrame(box->winId()); });
}

TEST_F(BoxesUnderWmTest, ABoxWhoseWindowIsDestroyedFromOutsideActsAsClosed) {
  // The message box returns to the draw that showed it.
  bool closed = false;
  OnNextModal([&closed](QWidget* box) {
    ASSERT_TRUE(WaitFor([&] { return Viewable(box->winId()); }));
    XTool("xdotool", {"windowclose", Id(box->winId())});
    closed = true;
  });
  c().Button1->click();
  EXPECT_TRUE(closed) << "no message box came";
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

  // The input box gives its default text back, and opens again next time.
  for (int showing = 0; showing < 2; ++showing) {
    SCOPED_TRACE(showing);
    bool seen = false;
    OnNextModal([&seen](QWidget* box) {
      seen = WaitFor([&] { return Viewable(box->winId()); });
      XTool("xdotool", {"windowclose", Id(box->winId())});
    });
    Form2->Edit1->setText(QStringLiteral("5"));
    EXPECT_EQ(Form2->Prompt("Titre", "Invite", "défaut", 100, 100), "défaut");
    EXPECT_TRUE(seen);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  }
}

TEST_F(BoxesUnderWmTest, KeysReachTheVariantsAndTheAcceleratorsThroughTheWindowManager) {
  BlockAlerts();
  form().SetComboBox1Text("8");
  RandomCombination();
  struct Case {
    QWidget* focus;
    const char* keys;
    int draws;
  };
  const Case cases[] = {
      {c().Button3, "ctrl+space", 200},   {c().Button3, "shift+space", 300},
      {c().Button6, "ctrl+space", 10000}, {c().Button3, "space", 100},
      {c().ComboBox1, "alt+g", 100},      {c().ComboBox1, "alt+t", 1},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.focus->objectName().toStdString() + " " + test.keys);
    test.focus->setFocus();
    const int expected = state().DrawCount + test.draws;
    Keys(test.keys);
    EXPECT_TRUE(WaitFor([&] { return state().DrawCount == expected; })) << state().DrawCount;
    EXPECT_EQ(c().ComboBox1->currentText(), "8");
    EXPECT_TRUE(state().CombinationReady);
  }

  // Ctrl+Space on "Générer la combinaison" opens the entry box.
  QString title;
  OnNextModal([&title](QWidget* box) {
    title = box->windowTitle();
    box->close();
  });
  c().Button2->setFocus();
  Keys("ctrl+space");
  EXPECT_TRUE(WaitFor([&] { return !title.isEmpty(); }));
  EXPECT_EQ(title, QStringLiteral("Entrez votre combinaison de 8 Numéros"));
}

}  // namespace
}  // namespace sorbane::testing
