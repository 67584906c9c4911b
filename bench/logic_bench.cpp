// SPDX-License-Identifier: MIT
// The card logic on the in-memory tables. Run: build/bench/logic_bench
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "logic/deal.h"
#include "logic/memorytables.h"
#include "logic/setsearch.h"

namespace {

// Counts heap allocations, to show that a search allocates nothing per triple.
std::atomic<long> allocations{0};

}  // namespace

// The replacements pair malloc with free; the compiler cannot see that and would warn.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    // Relaxed order is enough, since the counter guards no other data and only its total is read.
    allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would pass here for a failed allocation, so a request for
    // zero bytes asks for one.
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
// Memory of a known size may be released through this form, so it too must end in free, the
// partner of malloc above.
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace sethulp {
namespace {

// Each string is one card and each digit the value index of one attribute: "1021" puts value 1 in
// column 1, 0 in column 2, 2 in column 3 and 1 in column 4. Rows and columns count from 1, the
// strings from 0. There must be at least kTableCardCount strings of kAttributeCount digits, as
// nothing checks the lengths.
void LayBoard(TextTable& cardTable, const std::vector<std::string>& valueIndices) {
    for (int row = 1; row <= kTableCardCount; ++row) {
        for (int attribute = 1; attribute <= kAttributeCount; ++attribute) {
            const char digit = valueIndices[static_cast<std::size_t>(row - 1)]
                                           [static_cast<std::size_t>(attribute - 1)];
            cardTable.SetCell(attribute, row, ValueText(attribute, digit - '0'));
        }
    }
}

void RunFindSets(benchmark::State& state, MemoryTables& tables) {
    // Read after the table is filled, so that laying or dealing the cards does not count towards
    // the searches.
    const long before = allocations.load();
    for (auto _ : state) {
        FindSets(tables.View());
        benchmark::ClobberMemory();
    }
    state.counters["allocs/search"] = benchmark::Counter(
        static_cast<double>(allocations.load() - before) / static_cast<double>(state.iterations()));
}

void BM_FindSetsDealtTable(benchmark::State& state) {
    MemoryTables tables;
    DealCards(tables.View(), Deck(), [] { return 1234u; });
    RunFindSets(state, tables);
}
BENCHMARK(BM_FindSetsDealtTable);

void BM_FindSetsTwelveIdenticalCards(benchmark::State& state) {
    MemoryTables tables;
    // Three equal cards agree in every attribute, so all 220 triples of these twelve are sets.
    LayBoard(tables.cardTable, std::vector<std::string>(12, "1021"));
    RunFindSets(state, tables);
}
BENCHMARK(BM_FindSetsTwelveIdenticalCards);

void BM_FindSetsNoSet(benchmark::State& state) {
    MemoryTables tables;
    // No two of these cards have their third on the table: 0220 and 1210, for instance, would need
    // 2200.
    LayBoard(tables.cardTable, {"0220", "1210", "0222", "2210", "0100", "2211", "1002", "1122",
                                "1101", "0102", "1120", "2120"});
    RunFindSets(state, tables);
}
BENCHMARK(BM_FindSetsNoSet);

void BM_DealCards(benchmark::State& state) {
    const Deck deck;
    MemoryTables tables;
    std::uint32_t clock = 0;
    for (auto _ : state) {
        // The clock moves on with each deal, so that the deals do not all get the same clock
        // value.
        DealCards(tables.View(), deck, [&clock] { return ++clock; });
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DealCards);

}  // namespace
}  // namespace sethulp
