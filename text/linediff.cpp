#include "text/linediff.h"

#include "text/textprocedures.h"

#include <dtl/dtl.hpp>

#include <QHash>
#include <QStringView>

#include <algorithm>
#include <vector>

namespace orv {

namespace {

// One line of the whole comparison: in both texts, only in the old one, or only in the new
// one; indexes are 0-based, -1 where the line is absent.
struct Step {
    DiffLine::Kind kind;
    qsizetype oldIndex;
    qsizetype newIndex;
};

// The shortest edit script of the lines between the common head and tail, appended to steps.
// The edit script comes from dtl (Wu, Manber and Myers' O(NP) comparison); dtl's own hunks
// have a fixed context of three lines, so the hunks are made from the edit script below.
// Each distinct line becomes a number first, so dtl compares integers, not strings. A line
// that occurs in only one of the two texts can never be unchanged, so it is left out of the
// comparison and put back as removed or added: the result is the same shortest script, and
// two scripts that share few lines (another file, a rewritten one) cost little.
void appendMiddle(const QList<QStringView>& a, const QList<QStringView>& b, qsizetype head,
                  qsizetype oldEnd, qsizetype newEnd, std::vector<Step>& steps) {
    QHash<QStringView, int> ids;
    ids.reserve((oldEnd - head) + (newEnd - head));
    auto numbers = [&ids](const QList<QStringView>& lines, qsizetype from, qsizetype to) {
        std::vector<int> out;
        out.reserve(size_t(to - from));
        for (qsizetype i = from; i < to; ++i) {
            auto it = ids.constFind(lines[i]);
            if (it == ids.constEnd())
                it = ids.insert(lines[i], int(ids.size()));
            out.push_back(*it);
        }
        return out;
    };
    const std::vector<int> oldIds = numbers(a, head, oldEnd);
    const std::vector<int> newIds = numbers(b, head, newEnd);

    std::vector<char> inOld(size_t(ids.size())), inNew(size_t(ids.size()));
    for (int id : oldIds)
        inOld[size_t(id)] = 1;
    for (int id : newIds)
        inNew[size_t(id)] = 1;
    // The lines both texts have, and where each stands in its text.
    std::vector<int> sharedOld, sharedNew;
    std::vector<qsizetype> oldAt, newAt;
    for (size_t i = 0; i < oldIds.size(); ++i)
        if (inNew[size_t(oldIds[i])]) {
            sharedOld.push_back(oldIds[i]);
            oldAt.push_back(head + qsizetype(i));
        }
    for (size_t j = 0; j < newIds.size(); ++j)
        if (inOld[size_t(newIds[j])]) {
            sharedNew.push_back(newIds[j]);
            newAt.push_back(head + qsizetype(j));
        }

    // Lines skipped over on the way to the next step of the script are the left-out ones.
    qsizetype nextOld = head;
    qsizetype nextNew = head;
    auto removeUpTo = [&](qsizetype end) {
        for (; nextOld < end; ++nextOld)
            steps.push_back({DiffLine::Kind::Removed, nextOld, -1});
    };
    auto addUpTo = [&](qsizetype end) {
        for (; nextNew < end; ++nextNew)
            steps.push_back({DiffLine::Kind::Added, -1, nextNew});
    };
    if (!sharedOld.empty() && !sharedNew.empty()) {
        dtl::Diff<int> diff(sharedOld, sharedNew);
        diff.compose();
        for (const auto& [id, info] : diff.getSes().getSequence()) {
            Q_UNUSED(id);
            const qsizetype i = info.beforeIdx > 0 ? oldAt[size_t(info.beforeIdx - 1)] : -1;
            const qsizetype j = info.afterIdx > 0 ? newAt[size_t(info.afterIdx - 1)] : -1;
            if (i >= 0) {
                removeUpTo(i);
                ++nextOld;
            }
            if (j >= 0) {
                addUpTo(j);
                ++nextNew;
            }
            const auto kind = i < 0   ? DiffLine::Kind::Added
                              : j < 0 ? DiffLine::Kind::Removed
                                      : DiffLine::Kind::Context;
            steps.push_back({kind, i, j});
        }
    }
    removeUpTo(oldEnd);
    addUpTo(newEnd);
}

// Within each run of changed lines, the removed ones first (both keep their order).
void removedBeforeAdded(std::vector<Step>& steps) {
    auto isContext = [](const Step& step) { return step.kind == DiffLine::Kind::Context; };
    auto run = steps.begin();
    while (run != steps.end()) {
        run = std::find_if_not(run, steps.end(), isContext);
        const auto runEnd = std::find_if(run, steps.end(), isContext);
        std::stable_partition(
            run, runEnd, [](const Step& step) { return step.kind == DiffLine::Kind::Removed; });
        run = runEnd;
    }
}

} // namespace

QList<DiffHunk> lineDiff(const QString& before, const QString& after, int context) {
    if (before == after)
        return {};
    context = std::max(context, 0);
    QList<QStringView> a = splitLines(before);
    QList<QStringView> b = splitLines(after);
    if (!a.isEmpty() && !b.isEmpty() && a.last().isEmpty() && b.last().isEmpty()) {
        a.removeLast();
        b.removeLast();
    }

    // The common head and tail are unchanged lines; only the rest needs the edit script.
    const qsizetype shorter = std::min(a.size(), b.size());
    qsizetype head = 0;
    while (head < shorter && a[head] == b[head])
        ++head;
    qsizetype tail = 0;
    while (tail < shorter - head && a[a.size() - 1 - tail] == b[b.size() - 1 - tail])
        ++tail;

    std::vector<Step> steps;
    steps.reserve(size_t(std::max(a.size(), b.size())) + 16);
    for (qsizetype i = 0; i < head; ++i)
        steps.push_back({DiffLine::Kind::Context, i, i});
    appendMiddle(a, b, head, a.size() - tail, b.size() - tail, steps);
    for (qsizetype k = tail; k > 0; --k)
        steps.push_back({DiffLine::Kind::Context, a.size() - k, b.size() - k});
    removedBeforeAdded(steps);

    // Lines of each side before every step, for the numbers of a hunk's empty side.
    const auto n = qsizetype(steps.size());
    std::vector<int> oldBefore(size_t(n) + 1), newBefore(size_t(n) + 1);
    for (qsizetype s = 0; s < n; ++s) {
        oldBefore[size_t(s) + 1] = oldBefore[size_t(s)] + (steps[size_t(s)].oldIndex >= 0);
        newBefore[size_t(s) + 1] = newBefore[size_t(s)] + (steps[size_t(s)].newIndex >= 0);
    }
    auto isChange = [&steps](qsizetype s) {
        return steps[size_t(s)].kind != DiffLine::Kind::Context;
    };

    QList<DiffHunk> hunks;
    qsizetype s = 0;
    while (s < n) {
        while (s < n && !isChange(s))
            ++s;
        if (s == n)
            break;
        const qsizetype first = std::max<qsizetype>(0, s - context);
        // Runs of changes separated by at most twice the context share the hunk.
        qsizetype end = s;
        for (;;) {
            while (end < n && isChange(end))
                ++end;
            qsizetype next = end;
            while (next < n && !isChange(next))
                ++next;
            if (next == n || next - end > 2 * qsizetype(context))
                break;
            end = next;
        }
        const qsizetype last = std::min(n, end + context);

        DiffHunk hunk;
        hunk.oldCount = oldBefore[size_t(last)] - oldBefore[size_t(first)];
        hunk.newCount = newBefore[size_t(last)] - newBefore[size_t(first)];
        hunk.oldStart = oldBefore[size_t(first)] + (hunk.oldCount > 0);
        hunk.newStart = newBefore[size_t(first)] + (hunk.newCount > 0);
        hunk.lines.reserve(last - first);
        for (qsizetype k = first; k < last; ++k) {
            const Step& step = steps[size_t(k)];
            const QStringView text = step.oldIndex >= 0 ? a[step.oldIndex] : b[step.newIndex];
            hunk.lines.append(
                {step.kind, int(step.oldIndex + 1), int(step.newIndex + 1), text.toString()});
        }
        hunks.append(std::move(hunk));
        s = last;
    }
    return hunks;
}

QString unifiedDiffText(const QList<DiffHunk>& hunks) {
    QString out;
    for (const DiffHunk& hunk : hunks) {
        out += QStringLiteral("@@ -%1,%2 +%3,%4 @@\n")
                   .arg(hunk.oldStart)
                   .arg(hunk.oldCount)
                   .arg(hunk.newStart)
                   .arg(hunk.newCount);
        for (const DiffLine& line : hunk.lines) {
            switch (line.kind) {
            case DiffLine::Kind::Context:
                out += QLatin1Char(' ');
                break;
            case DiffLine::Kind::Removed:
                out += QLatin1Char('-');
                break;
            case DiffLine::Kind::Added:
                out += QLatin1Char('+');
                break;
            }
            out += line.text;
            out += QLatin1Char('\n');
        }
    }
    return out;
}

} // namespace orv
