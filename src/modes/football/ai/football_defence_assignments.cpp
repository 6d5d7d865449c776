/*
 * Hands out defensive jobs by writing into the match state behind m, so each step reads what the
 * earlier ones have just stored. SetRoundDefence deals the roles and the back line, and the
 * restart methods put players straight onto their spots. In play SetDefensiveShape runs one cycle:
 * midfield line, wide line, pressers, then marks for whoever is left. The order matters because a
 * later pick leaves out players already taken, which it learns through InLines and IsPresser.
 * Players who already hold a job are favoured, so that small movements do not make them swap.
 */
#include "modes/football/ai/football_defence_assignments.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/world.h"
#include "foundation/save/game_level_settings_so.h"
#include "modes/football/match/football_gameplay_manager.h"

namespace {

constexpr int outfieldPlayers = 10;
constexpr int mostMidfieldGuards = 3;
constexpr int mostWideGuards = 2;
constexpr float outletTurn = 25;            // degrees either way of the restart's direction
constexpr float shortestPressCycle = 0.4f;  // seconds between assignment cycles, at most

// Compares addresses, so an empty handle in the group matches nobody.
bool Holds(const std::vector<PlayerHandle>& group, const FootballPlayer& player) {
    return std::ranges::any_of(group, [&](const PlayerHandle& member) { return member.Get() == &player; });
}

bool OpponentOutfield(const FootballPlayer& p) {
    return !p.Friendly() && !p.Goalkeeper();
}

/// Puts a player on its spot facing the holder.
void PlaceFacing(FootballPlayer& p, Vec3 spot, Vec3 holder) {
    p.Place(spot);
    const Vec3 look = Flattened(holder - p.GetNode().Position());
    // With the holder right on the spot there is no direction to look in, so the old rotation
    // stays.
    if (SqrLength(look) > 1e-10f) p.GetNode().SetRotation(LookRotation(look));
}

// Turns about the vertical: 90 degrees takes +z to +x, and y is left alone.
Vec3 Turned(Vec3 v, float degrees) {
    const float c = std::cos(degrees * degToRad);
    const float s = std::sin(degrees * degToRad);
    return {v.x * c + v.z * s, v.y, v.z * c - v.x * s};
}

}  // namespace

void FootballDefenceAssignments::SetRoundDefence() {
    RollTougherDefence();

    const FootballDifficulty& level = m.Level();
    const int anticipators = std::clamp(level.anticipators, 0, outfieldPlayers);
    // Chasers get only the places that anticipators leave, so the two together never exceed the
    // ten and the stationary share below cannot go negative.
    const int chasers = std::clamp(level.chasers, 0, outfieldPlayers - anticipators);
    const std::array<RoleTuning, 3>& tunings = RoleTunings();

    m.backLine.clear();
    int k = 0;
    for (const PlayerHandle& handle : m.players) {
        FootballPlayer* p = handle.Get();
        if (!p || !OpponentOutfield(*p)) continue;
        // Roles go out in player order: stationary first, then chasers, then anticipators. With 3
        // anticipators and 2 chasers, k 0 to 4 are stationary, 5 and 6 chase, and 7 onwards
        // anticipate. The back line takes the first goalGuards of the same order, so it is filled
        // from the stationary players before any others.
        const int kind = k < outfieldPlayers - anticipators - chasers ? 0 : k < outfieldPlayers - anticipators ? 1 : 2;
        p->role = tunings[kind].role;
        if (tunings[kind].speed) p->speed = *tunings[kind].speed;
        if (static_cast<int>(m.backLine.size()) < level.goalGuards) m.backLine.push_back(handle);
        ++k;
    }
}

// The chance builds up from round to round until a roll succeeds. At 0 the round is never tougher
// and the chance only rises by one step, so a success, which resets it to 0, is always followed by
// an ordinary round. The cap of 100 keeps it a percentage. Only the two lowest settings take part,
// and only when a further difficulty exists above the chosen one; otherwise the stored chance is
// left as it was.
void FootballDefenceAssignments::RollTougherDefence() {
    const int chosen = m.settings ? static_cast<int>(m.settings->gameDifficultyType) : 0;
    const bool canToughen = (chosen == 0 || chosen == 1) && chosen + 1 < static_cast<int>(m.difficulties.size());
    if (!canToughen) {
        m.tougherDefence = false;
        return;
    }
    const int raised = std::min(m.tougherDefenceChance + FootballTuning::TougherDefenceChanceStep, 100);
    if (m.tougherDefenceChance <= 0) {
        m.tougherDefence = false;
        m.tougherDefenceChance = raised;
    } else if (Rng().Range(0, 100) < m.tougherDefenceChance) {
        m.tougherDefence = true;
        m.tougherDefenceChance = 0;
    } else {
        m.tougherDefence = false;
        m.tougherDefenceChance = raised;
    }
}

const std::array<FootballDefenceAssignments::RoleTuning, 3>& FootballDefenceAssignments::RoleTunings() {
    if (!roleTunings) {
        // SetRoundDefence indexes this by kind, so the order must stay stationary, chaser,
        // anticipator.
        roleTunings = {ReadTemplate(m.stationary, FootballPlayer::Role::Stationary),
                       ReadTemplate(m.chaser, FootballPlayer::Role::Chaser),
                       ReadTemplate(m.anticipator, FootballPlayer::Role::Anticipator)};
    }
    return *roleTunings;
}

FootballDefenceAssignments::RoleTuning FootballDefenceAssignments::ReadTemplate(const Template& build,
                                                                                FootballPlayer::Role fallback) {
    if (!build) return {fallback, std::nullopt};
    // Built on a switched-off node, so that nothing of it wakes, and gone before the frame goes on.
    Node& scratch = m.GetNode().AddChild("Role Template");
    scratch.SetActive(false);
    const Handle<FootballPlayer> built = scratch.Instantiate("Footballer", build).FindInChildren<FootballPlayer>();
    // The values are copied out here because the footballer they come from goes with the scratch
    // node on the next line. A template without a footballer yields the fallback role and no
    // speed, which leaves the player's own pace untouched.
    const RoleTuning tuning = built ? RoleTuning{built->role, built->speed} : RoleTuning{fallback, std::nullopt};
    scratch.DestroyNow();
    return tuning;
}

// Makes sure that a teammate is within passing reach of the receiver. The spot lies at full reach
// along the randomly turned direction, clamped to the field. Only the teammate nearest to that
// spot can be moved, and only if it stands farther than reach from the receiver: with a reach of
// 12, one at 15 is moved and one at 9 stays.
void FootballDefenceAssignments::PlaceRestartOutlet(FootballPlayer& receiver, Vec3 direction) {
    const Vec3 d = Turned(Normalized(Flattened(direction)), Rng().Range(-outletTurn, outletTurn));
    const float reach = m.Range() * m.restartPassFraction;
    const Vec3 from = receiver.GetNode().Position();
    const Vec3 spot = m.ClampField(Flattened(from) + d * reach);

    std::vector<PlayerHandle> teammates;
    for (const PlayerHandle& handle : m.players) {
        const FootballPlayer* p = handle.Get();
        if (p && p != &receiver && p->role == FootballPlayer::Role::Teammate) teammates.push_back(handle);
    }
    const PlayerHandle nearest = FootballAiRules::Closest(teammates, spot);
    if (nearest && Distance(nearest->GetNode().Position(), from) > reach) nearest->Place(spot);
}

void FootballDefenceAssignments::PlaceMidfieldScreen(Vec3 holder) {
    m.midfieldAssignmentAnchor = holder;
    // Emptied before the picks, because FreeOutfield leaves out anyone in a line and the former
    // guards should be candidates again. Each new guard is then added before the next pick, so
    // nobody gets two slots.
    m.midfieldLine.clear();
    const int count = MidfieldCount();
    for (int i = 0; i < count; ++i) {
        const Vec3 spot = m.slots.MidfieldSlot(holder, i);
        const PlayerHandle nearest = FootballAiRules::Closest(FreeOutfield(), spot);
        if (!nearest) break;
        m.midfieldLine.push_back(nearest);
        PlaceFacing(*nearest, spot, holder);
    }
}

void FootballDefenceAssignments::PrepareRestartDefence(Vec3 holder) {
    for (const PlayerHandle& handle : m.players) {
        FootballPlayer* p = handle.Get();
        if (p && OpponentOutfield(*p) && p->Available())
            p->Place(m.rules.LegalDefenderPosition(p->GetNode().Position(), holder));
    }
}

bool FootballDefenceAssignments::ThreateningOutlet(const FootballPlayer* p, Vec3 holder) const {
    if (!p || !p->Available() || !p->Friendly() || p->Goalkeeper() || m.owner.Get() == p) return false;
    const Vec3 at = p->GetNode().Position();
    const float d = Distance(at, holder);
    const float range = m.Range();
    // An outlet must be clear of the exclusion circle, within just over passing range, and not far
    // behind the holder. With a range of 20 and an exclusion of 3, that means a distance between
    // 3.8 and 21, and a z no more than 6 below the holder's.
    return d > m.rules.ExclusionDistance() + 0.8f && d < 1.05f * range && at.z >= holder.z - 0.3f * range;
}

float FootballDefenceAssignments::OutletThreat(const FootballPlayer& p, Vec3 holder) const {
    const Vec3 at = p.GetNode().Position();
    // Progress towards +z outweighs distance: 10 straight ahead scores 5 - 0.4 = 4.6, while 10 to
    // the side scores -0.4.
    return 0.5f * (at.z - holder.z) - 0.04f * Distance(at, holder);
}

void FootballDefenceAssignments::SetDefensiveShape() {
    const bool ballHolds = m.phase == FootballPhase::Flight || !m.owner;
    const Vec3 holder = ballHolds ? (m.ball ? m.ball->Position() : Vec3{}) : m.owner->GetNode().Position();

    RefreshMidfieldAssignments(holder);
    RefreshWideAssignments(holder, false);

    // Copies, since both originals are emptied below and still decide who keeps a job.
    const InsertionOrderedMap<PlayerHandle, PlayerHandle> previousMarks = m.marks;
    const std::vector<PlayerHandle> previousPressers = m.pressers;
    m.marks.Clear();
    m.assigned.clear();
    m.pressers.clear();

    // Pressers come before the threats, because Threats counts the markers that remain once
    // pressers are taken out.
    ChoosePressers(holder, previousPressers);
    const std::vector<PlayerHandle> threats = Threats(holder);

    // Old pairs are renewed before any new ones are made. A pair lapses when its defender has
    // joined a line or the pressers, or when its target is no longer among the threats.
    for (const auto& [defender, target] : previousMarks) {
        const FootballPlayer* d = defender.Get();
        if (!d || !FreeToMark(*d) || !target || !Holds(threats, *target) || Holds(m.assigned, *target)) continue;
        m.marks[defender] = target;
        m.assigned.push_back(target);
    }

    const Vec3 forward = m.exemptRestart ? m.restartForward : m.targetDirection;
    for (const PlayerHandle& handle : m.players) {
        const FootballPlayer* d = handle.Get();
        if (!d || !OpponentOutfield(*d) || !FreeToMark(*d) || m.marks.Contains(handle)) continue;
        const Vec3 from = d->GetNode().Position();
        PlayerHandle best;
        float bestCost = infinity;
        for (const PlayerHandle& threat : threats) {
            if (Holds(m.assigned, *threat)) continue;
            const Vec3 at = threat->GetNode().Position();
            const Vec3 n = Normalized(at - holder);
            // The lowest cost wins: near to the defender and the holder, in line with the attack,
            // and far up the pitch. With the holder at z 10 and the defender 4 away, a threat 10
            // straight ahead costs 2.8 + 4 - 5 - 2.4 = -0.6, and one 10 to the side costs 2.8 + 4
            // - 0 - 1.2 = 5.6.
            const float cost = 0.28f * Distance(at, holder) + Distance(from, at) - 5 * Dot(forward, n) - 0.12f * at.z;
            if (!best || cost < bestCost) {
                best = threat;
                bestCost = cost;
            }
        }
        if (!best) continue;
        m.marks[handle] = best;
        m.assigned.push_back(best);
    }

    m.nextMark = FootballGameplayManager::Now() + std::min(m.rules.DefensiveReaction(), shortestPressCycle);
}

void FootballDefenceAssignments::ChoosePressers(Vec3 holder, const std::vector<PlayerHandle>& previous) {
    const int count = m.exemptRestart ? 0 : m.Level().pressingPlayers;
    const Vec3 pressPoint = holder + m.targetDirection * (m.Level().holderSpacing + 1);
    for (int i = 0; i < count; ++i) {
        const FootballPlayer* kept = i < static_cast<int>(previous.size()) ? previous[i].Get() : nullptr;
        // A former presser keeps its place unless it is down, was just drawn into a line, or was
        // already picked for an earlier place. If the first of two is down, the second may be
        // chosen as nearest for place 0, and place 1 then looks for someone else.
        if (kept && kept->Available() && !m.InLines(*kept) && !m.IsPresser(*kept)) {
            m.pressers.push_back(previous[i]);
            continue;
        }
        std::vector<PlayerHandle> candidates = FreeOutfield();
        std::erase_if(candidates, [&](const PlayerHandle& c) { return m.IsPresser(*c); });
        if (const PlayerHandle nearest = FootballAiRules::Closest(candidates, pressPoint))
            m.pressers.push_back(nearest);
    }
}

std::vector<PlayerHandle> FootballDefenceAssignments::Threats(Vec3 holder) const {
    std::vector<PlayerHandle> threats;
    for (const PlayerHandle& handle : m.players)
        if (ThreateningOutlet(handle.Get(), holder)) threats.push_back(handle);
    std::ranges::stable_sort(threats, std::ranges::greater{},
                             [&](const PlayerHandle& p) { return OutletThreat(*p, holder); });

    std::size_t markers = 0;
    for (const PlayerHandle& handle : m.players) {
        const FootballPlayer* p = handle.Get();
        if (p && OpponentOutfield(*p) && FreeToMark(*p)) ++markers;
    }
    // No more threats than markers, so the least dangerous outlets go unmarked: 5 threats and 3
    // markers leave the top 3.
    if (threats.size() > markers) threats.resize(markers);
    return threats;
}

bool FootballDefenceAssignments::FreeToMark(const FootballPlayer& p) const {
    return p.Available() && !m.InLines(p) && !m.IsPresser(p);
}

// Pressers are still included here, so a line may claim one; ChoosePressers filters them out
// itself.
std::vector<PlayerHandle> FootballDefenceAssignments::FreeOutfield() const {
    std::vector<PlayerHandle> free;
    for (const PlayerHandle& handle : m.players) {
        const FootballPlayer* p = handle.Get();
        if (p && OpponentOutfield(*p) && p->Available() && !m.InLines(*p)) free.push_back(handle);
    }
    return free;
}

int FootballDefenceAssignments::MidfieldCount() const {
    return std::max(0, std::min({outfieldPlayers - static_cast<int>(m.backLine.size()), m.Level().midfieldGuards,
                                 mostMidfieldGuards}));
}

// A line is kept while it has the right size, everyone in it stands, and the holder is still near
// the anchor of the last assignment. A line that could not be filled fails the size test, so it is
// tried again on the next cycle.
bool FootballDefenceAssignments::LineHolds(const std::vector<PlayerHandle>& line, int count, Vec3 anchor,
                                           Vec3 holder) const {
    if (static_cast<int>(line.size()) != count) return false;
    const bool allStanding = std::ranges::all_of(line, [](const PlayerHandle& p) { return p && p->Available(); });
    return allStanding && Distance(holder, anchor) < m.defensiveRoleRefreshDistance;
}

void FootballDefenceAssignments::RefreshMidfieldAssignments(Vec3 holder) {
    const int count = MidfieldCount();
    if (LineHolds(m.midfieldLine, count, m.midfieldAssignmentAnchor, holder)) return;

    m.midfieldAssignmentAnchor = holder;
    const std::vector<PlayerHandle> old = std::exchange(m.midfieldLine, {});
    std::vector<PlayerHandle> chosen(std::max(count, 0));
    const float range = m.Range();
    // The back slots first, so that the deepest layer is manned before the one that presses up.
    for (int i = count - 1; i >= 0; --i) {
        const Vec3 spot = m.slots.MidfieldSlot(holder, i);
        float bestCost = infinity;
        for (const PlayerHandle& handle : m.players) {
            const FootballPlayer* p = handle.Get();
            if (!p || !OpponentOutfield(*p) || !p->Available() || Holds(m.backLine, *p) || Holds(m.wideLine, *p) ||
                Holds(chosen, *p))
                continue;
            const Vec3 at = p->GetNode().Position();
            float cost = Distance(at, spot);
            // A player behind the play pays heavily: with a range of 20, being 4 behind adds 12 +
            // 2 = 14 to its distance.
            if (at.z < holder.z) cost += 0.6f * range + 0.5f * (holder.z - at.z);  // the play has passed it
            if (Holds(old, *p)) cost -= 2;
            if (!chosen[i] || cost < bestCost) {
                chosen[i] = handle;
                bestCost = cost;
            }
        }
    }
    // Slots that found nobody are dropped, so the line holds only real players and may be shorter
    // than count.
    for (const PlayerHandle& p : chosen)
        if (p) m.midfieldLine.push_back(p);
}

// Must follow the midfield refresh, since count depends on that line's size. With place set, the
// line is always chosen anew and its players are moved onto their slots at once; otherwise they
// are only named.
void FootballDefenceAssignments::RefreshWideAssignments(Vec3 holder, bool place) {
    const int count =
        std::max(0, std::min({outfieldPlayers - static_cast<int>(m.backLine.size() + m.midfieldLine.size()),
                              m.Level().wideGuards, mostWideGuards}));
    if (!place && LineHolds(m.wideLine, count, m.wideAssignmentAnchor, holder)) return;

    m.wideAssignmentAnchor = holder;
    const std::vector<PlayerHandle> old = std::exchange(m.wideLine, {});
    for (int i = 0; i < count; ++i) {
        const Vec3 spot = m.slots.WideCoverSlot(holder, i);
        PlayerHandle best;
        float bestCost = infinity;
        for (const PlayerHandle& handle : FreeOutfield()) {
            // A current wide guard gets a lead of 3: at 7 away it costs 4 and beats a newcomer at
            // 5.
            const float cost = Distance(handle->GetNode().Position(), spot) - (Holds(old, *handle) ? 3.0f : 0.0f);
            if (!best || cost < bestCost) {
                best = handle;
                bestCost = cost;
            }
        }
        if (!best) continue;
        m.wideLine.push_back(best);
        if (place) PlaceFacing(*best, spot, holder);
    }
}

bool FootballDefenceAssignments::IsMidfieldGuard(const FootballPlayer& player) const {
    return Holds(m.midfieldLine, player);
}
