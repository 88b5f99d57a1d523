/*
 * Computes the mean score of a match and an interval around it from the spread of the single
 * results, then turns the mean and both ends into Elo differences. The statistics are done on the
 * scale from 0 to 1; the conversion comes last, because Elo is not linear in the score.
 */
#include "frontend/elo.h"

#include "output/output.h"

#include <algorithm>
#include <cmath>

namespace {

struct confidenceLevel {
    int percent;
    double z; // the two-sided quantile of the normal distribution
};

constexpr confidenceLevel ConfidenceLevels[] = {
    {80, 1.28155}, {90, 1.64485}, {95, 1.95996}, {98, 2.32635}, {99, 2.57583}};

constexpr double EloLimit = 2000;

// Fractions of the points that were at stake.
struct interval {
    double lo, mean, hi;
};

interval scoreInterval(matchResult result, double z) {
    const double games = result.wins + result.draws + result.losses;
    const double mean = (result.wins + result.draws * 0.5) / games;
    // Below, games - 1 is a divisor, so with one game the interval is the whole range.
    if (games <= 1)
        return {0, mean, 1};

    const auto deviation = [mean](double score) { return (score - mean) * (score - mean); };
    const double variance = (result.wins * deviation(1) + result.draws * deviation(0.5) +
                             result.losses * deviation(0)) /
                            (games - 1);
    const double halfWidth = z * std::sqrt(variance) / std::sqrt(games - 1);
    return {std::max(mean - halfWidth, 0.0), mean, std::min(mean + halfWidth, 1.0)};
}

double scoreToElo(double fraction) {
    // The logarithm has no finite value at 0 or 1, so the limit stands in for it.
    if (fraction <= 0)
        return -EloLimit;
    if (fraction >= 1)
        return EloLimit;
    // A score of 0.75 gives 400 * log10(3), about 191.
    return 400 * std::log10(fraction / (1 - fraction));
}

} // namespace

void printErrorBars(matchResult result) {
    for (const auto [percent, z] : ConfidenceLevels) {
        const interval score = scoreInterval(result, z);
        printConsole("%d%% confidence %4.0f <= %4.0f <= %4.0f\n", percent, scoreToElo(score.lo),
                     scoreToElo(score.mean), scoreToElo(score.hi));
    }
}
