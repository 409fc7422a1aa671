// Cost of the two big-number types on the operations the game runs most:
// adding and comparing balances every frame, the display text for every
// visible counter, and the storage text for every save.
#include "data/ZUDouble.h"
#include "data/ZUNumber.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// A mid-game balance (about 1.2 x 1000^5) and a typical reward.
const std::string kBalanceText = "001,234,567,890,123,456";
// Far smaller than the balance: 1,234,567,890,123,456 / 45,678,901 is about 27 million, so that
// many additions are needed before the balance doubles.
const std::string kRewardText = "045,678,901";

void BM_ZUDouble_Add(benchmark::State& state)
{
    // The sum is not reset between iterations. Each addition starts from the previous result, and
    // the size gap to the reward closes only slowly.
    ZUDouble sum(kBalanceText);
    const ZUDouble reward(kRewardText);
    for (auto _ : state) {
        sum.Add(reward);
        // Makes the sum count as used, so the compiler can't drop the additions whose result
        // nobody reads.
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_ZUDouble_Add);

void BM_ZUDouble_Compare(benchmark::State& state)
{
    const ZUDouble balance(kBalanceText);
    // Left non-const on purpose: the loop hands it to DoNotOptimize as a value that may have
    // changed, which keeps the comparison from being computed once and reused.
    ZUDouble cost(kRewardText);
    for (auto _ : state) {
        benchmark::DoNotOptimize(cost);
        benchmark::DoNotOptimize(balance.IsBiggerEqual(cost));
    }
}
BENCHMARK(BM_ZUDouble_Compare);

void BM_ZUDouble_GetStringNum(benchmark::State& state)
{
    const ZUDouble balance(kBalanceText);
    for (auto _ : state) {
        // The returned text is built and released within the iteration, so both are in the
        // measured time.
        benchmark::DoNotOptimize(balance.GetStringNum());
    }
}
BENCHMARK(BM_ZUDouble_GetStringNum);

void BM_ZUDouble_DataRoundTrip(benchmark::State& state)
{
    ZUDouble balance(kBalanceText);
    for (auto _ : state) {
        // Each pass parses the text that it just wrote, so the next pass starts from the restored
        // value and not from the original constant.
        const std::string text = balance.GetData();
        balance.SetData(text);
        benchmark::DoNotOptimize(balance);
    }
}
BENCHMARK(BM_ZUDouble_DataRoundTrip);

void BM_ZUNumber_Add(benchmark::State& state)
{
    ZUNumber sum(kBalanceText);
    const ZUNumber reward(kRewardText);
    for (auto _ : state) {
        sum.Add(reward);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_ZUNumber_Add);

void BM_ZUNumber_Compare(benchmark::State& state)
{
    const ZUNumber balance(kBalanceText);
    ZUNumber cost(kRewardText);
    for (auto _ : state) {
        benchmark::DoNotOptimize(cost);
        benchmark::DoNotOptimize(balance.IsBiggerEqual(cost));
    }
}
BENCHMARK(BM_ZUNumber_Compare);

void BM_ZUNumber_GetStringNum(benchmark::State& state)
{
    const ZUNumber balance(kBalanceText);
    for (auto _ : state) {
        benchmark::DoNotOptimize(balance.GetStringNum());
    }
}
BENCHMARK(BM_ZUNumber_GetStringNum);

void BM_ZUNumber_DataRoundTrip(benchmark::State& state)
{
    ZUNumber balance(kBalanceText);
    for (auto _ : state) {
        const std::string text = balance.GetData();
        balance.SetData(text);
        benchmark::DoNotOptimize(balance);
    }
}
BENCHMARK(BM_ZUNumber_DataRoundTrip);

void BM_ZUNumber_MultipleInt(benchmark::State& state)
{
    const ZUNumber balance(kBalanceText);
    for (auto _ : state) {
        // Multiple changes its object in place, so each pass works on a fresh copy; otherwise the
        // number would keep growing. The copy is part of the time. Here the product is about 5.37
        // x 10^21.
        ZUNumber n(balance);
        n.Multiple(4353444);
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(BM_ZUNumber_MultipleInt);

} // namespace

BENCHMARK_MAIN();
