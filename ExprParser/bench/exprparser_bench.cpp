// Evaluation speed of the parser next to muparser, an independent parser used
// only as a yardstick. For each expression both results are checked equal
// first; then each library's compiled evaluation and its compile-plus-evaluate
// are timed, and a table of nanoseconds per evaluation is printed.
#include "ExprParser/ExprParser.h"

#include <benchmark/benchmark.h>
#include <muParser.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

struct Case
{
    const char *name;
    const char *expression;
};

const std::vector<Case> cases = {
    {"x*2", "x*2"},
    {"polynomial", "3*x*x*x-2*x*x+x-7"},
    {"trigonometry", "sin(x)*cos(x)+sqrt(abs(x))"},
    {"power and division", "(a^2/sin(2*pi/b))-a/2"},
    {"30 operations",
     "a*x*x*x + b*x*x - c*x + sin(a*x) - cos(b*x)/(1+x*x) + sqrt(a*a+b*b)"
     " - abs(c-x)*2 + x/3 - a*b*c + (a+b)*(b+c) + 7"},
    {"folds to a constant", "(1+2)*3 - sqrt(16) + 2^10 / (4*8)"},
};

// The variables both parsers read.
double x = 1.5, a = 2.25, b = 4.0, c = 0.75;
// The double nearest pi, given to both parsers alike. (The parser builds
// alone, below the program's constants in calc/: a yardstick needs no more.)
const double pi = std::acos(-1.0);

std::unique_ptr<ExprParser> makeOurs(const char *expression)
{
    std::unique_ptr<ExprParser> parser(new ExprParser);
    parser->defineVar("x", &x);
    parser->defineVar("a", &a);
    parser->defineVar("b", &b);
    parser->defineVar("c", &c);
    parser->defineConst("pi", pi);
    parser->compile(expression);
    return parser;
}

std::unique_ptr<mu::Parser> makeTheirs(const char *expression)
{
    std::unique_ptr<mu::Parser> parser(new mu::Parser);
    parser->DefineVar("x", &x);
    parser->DefineVar("a", &a);
    parser->DefineVar("b", &b);
    parser->DefineVar("c", &c);
    parser->DefineConst("pi", pi);
    parser->SetExpr(expression);
    return parser;
}

bool resultsAgree()
{
    bool agree = true;
    for (const Case &entry : cases) {
        const double ours = makeOurs(entry.expression)->evaluate();
        const double theirs = makeTheirs(entry.expression)->Eval();
        const bool same = std::fabs(ours - theirs) <= 1e-12 * std::fmax(1.0, std::fabs(ours));
        std::printf("%-22s ours %.15g, muparser %.15g%s\n", entry.name, ours, theirs,
                    same ? "" : "  <-- DIFFERENT");
        agree = agree && same;
    }
    return agree;
}

void registerBenchmarks()
{
    for (const Case &entry : cases) {
        const std::string name = entry.name;
        const char *expression = entry.expression;
        benchmark::RegisterBenchmark(("ours eval/" + name).c_str(),
                                     [expression](benchmark::State &state) {
                                         auto parser = makeOurs(expression);
                                         for (auto _ : state) {
                                             x += 1e-9;
                                             benchmark::DoNotOptimize(parser->evaluate());
                                         }
                                     });
        benchmark::RegisterBenchmark(("muparser eval/" + name).c_str(),
                                     [expression](benchmark::State &state) {
                                         auto parser = makeTheirs(expression);
                                         for (auto _ : state) {
                                             x += 1e-9;
                                             benchmark::DoNotOptimize(parser->Eval());
                                         }
                                     });
        benchmark::RegisterBenchmark(("ours compile+eval/" + name).c_str(),
                                     [expression](benchmark::State &state) {
                                         auto parser = makeOurs(expression);
                                         for (auto _ : state)
                                             benchmark::DoNotOptimize(parser->evaluate(expression));
                                     });
        benchmark::RegisterBenchmark(("muparser compile+eval/" + name).c_str(),
                                     [expression](benchmark::State &state) {
                                         auto parser = makeTheirs(expression);
                                         for (auto _ : state) {
                                             parser->SetExpr(expression);
                                             benchmark::DoNotOptimize(parser->Eval());
                                         }
                                     });
    }
}

// Keeps each run's time per iteration, in nanoseconds, by benchmark name.
class CollectingReporter : public benchmark::ConsoleReporter
{
public:
    std::map<std::string, double> nanoseconds;

    void ReportRuns(const std::vector<Run> &runs) override
    {
        // One figure per benchmark: the run's, or the median of repetitions.
        for (const Run &run : runs) {
            const double ns = run.GetAdjustedRealTime() * 1e9
                              / benchmark::GetTimeUnitMultiplier(run.time_unit);
            if (run.run_type == Run::RT_Iteration && run.repetitions <= 1)
                nanoseconds[run.run_name.str()] = ns;
            else if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                nanoseconds[run.run_name.str()] = ns;
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

} // namespace

int main(int argc, char **argv)
{
    if (!resultsAgree()) {
        std::fprintf(stderr, "The two parsers disagree; no timing.\n");
        return 1;
    }
    registerBenchmarks();
    benchmark::Initialize(&argc, argv);
    CollectingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    std::printf("\nns per evaluation (ratio = ours / muparser; below 1 is faster)\n");
    std::printf("| expression             | ours eval | muparser eval | ratio | ours compile+eval "
                "| muparser compile+eval | ratio |\n");
    std::printf("|---|---:|---:|---:|---:|---:|---:|\n");
    bool evalNeverSlower = true;
    for (const Case &entry : cases) {
        const std::string name = entry.name;
        const double oursEval = reporter.nanoseconds["ours eval/" + name];
        const double muEval = reporter.nanoseconds["muparser eval/" + name];
        const double oursAll = reporter.nanoseconds["ours compile+eval/" + name];
        const double muAll = reporter.nanoseconds["muparser compile+eval/" + name];
        if (oursEval <= 0 || muEval <= 0)
            continue;   // filtered out on the command line
        std::printf("| %-22s | %9.2f | %13.2f | %5.2f | %17.1f | %21.1f | %5.2f |\n", entry.name,
                    oursEval, muEval, oursEval / muEval, oursAll, muAll,
                    muAll > 0 ? oursAll / muAll : 0.0);
        evalNeverSlower = evalNeverSlower && oursEval <= muEval;
    }
    std::printf("\nevaluation %s\n", evalNeverSlower
                                         ? "no slower than muparser's on every expression"
                                         : "slower than muparser's on at least one expression");
    return 0;
}
