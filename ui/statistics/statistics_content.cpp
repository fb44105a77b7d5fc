#include "statistics_content.h"

#include "gain_table.h"
#include "qt_text.h"
#include "statistics_text.h"

namespace sorbane {

QString MissingDrawsNotice(bool combination_ready, std::int64_t draws) {
  if (draws > 0)
    return {};
  if (!combination_ready)
    return QStringLiteral(
        "Aucune combinaison en jeu : générez une combinaison, puis lancez des tirages pour "
        "comparer leurs résultats aux chances exactes du jeu.");
  return QStringLiteral(
      "Aucun tirage avec cette combinaison pour l'instant : lancez un tirage ou une série de "
      "tirages pour comparer leurs résultats aux chances exactes du jeu.");
}

std::vector<FigureRow> FigureRows(const DrawStatistics& st) {
  return {
      {QStringLiteral("Bilan :"), FromGame(LuckSentence(st)), true},
      {QStringLiteral("Gros gains :"), FromGame(LargeWinSentence(st)), true},
      {QStringLiteral("Combinaison :"),
       QStringLiteral("%1 numéros joués, %2 tirage%3 depuis la dernière remise à zéro des "
                      "compteurs")
           .arg(st.size)
           .arg(CountText(st.draws))
           .arg(st.draws > 1 ? QStringLiteral("s") : QString())},
      {QStringLiteral("Tirages gagnants :"),
       QStringLiteral("%1 sur %2").arg(CountText(st.wins), CountText(st.draws))},
      {QStringLiteral("Taux de gain :"),
       QStringLiteral("%1 observé, %2 exact")
           .arg(PercentText(st.observed_win_rate), PercentText(st.exact_win_rate))},
      {QStringLiteral("Écart du taux :"), DeviationText(st.win_rate_deviation)},
      {QStringLiteral("Gain moyen par tirage :"),
       QStringLiteral("%1 observé, %2 exact")
           .arg(EurosText(st.observed_mean_gain, 2), EurosText(st.exact_mean_gain, 2))},
      {QStringLiteral("Cumul des gains :"),
       QStringLiteral("%1 pour %2 attendus (%3)")
           .arg(EurosText(static_cast<double>(st.gain_sum), 0), EurosText(st.expected_gain_sum, 0),
                DeviationText(st.gain_sum_deviation))},
  };
}

std::array<QString, 6> OutcomeColumns() {
  return {QStringLiteral("Bons numéros"),
          QStringLiteral("Bleus"),
          QStringLiteral("Bonus"),
          QStringLiteral("Tirages observés"),
          QStringLiteral("Tirages attendus"),
          QStringLiteral("Gain")};
}

std::vector<OutcomeRow> OutcomeRows(const DrawStatistics& st) {
  const QString none = QStringLiteral("–");
  std::vector<OutcomeRow> rows;
  rows.reserve(st.lines.size());
  for (const OutcomeLine& line : st.lines) {
    const bool wins = line.blue >= 0;
    rows.push_back({QString::number(line.good), wins ? QString::number(line.blue) : none,
                    wins ? QString::number(line.bonus) : none, CountText(line.observed),
                    ExpectedText(line.expected),
                    wins ? FromGame(GainText(line.gain)) + QChar(0x00A0) + QChar(0x20AC) : none});
  }
  return rows;
}

}  // namespace sorbane
