#include "outcome_chart_accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>

#include "outcome_chart.h"
#include "statistics_text.h"

namespace sorbane {

namespace {

class OutcomeChartInterface : public QAccessibleWidget {
 public:
  explicit OutcomeChartInterface(OutcomeChart* chart) : QAccessibleWidget(chart) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Description)
      return ChartDescription(static_cast<const OutcomeChart*>(widget())->Counts());
    return QAccessibleWidget::text(t);
  }
};

// The chart declares no class of its own to Qt's meta-object system: it is
// known by its C++ type.
QAccessibleInterface* ChartInterface(const QString&, QObject* object) {
  if (auto* chart = dynamic_cast<OutcomeChart*>(object))
    return new OutcomeChartInterface(chart);
  return nullptr;
}

}  // namespace

void MakeOutcomeChartsAccessible() {
  // Qt drops its factories as the application ends: the next application
  // gets this one again.
  static bool installed = false;
  if (installed)
    return;
  QAccessible::installFactory(ChartInterface);
  installed = true;
  qAddPostRoutine([] { installed = false; });
}

}  // namespace sorbane
