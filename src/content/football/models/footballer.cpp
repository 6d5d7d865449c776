#include "content/football/models/footballer.h"

// Placeholder body, until the footballer is built: a bare player of the role.

void BuildFootballer(Node& root, FootballPlayer::Role role) {
    root.Add<FootballPlayer>().role = role;
}

Template FootballerTemplate(FootballPlayer::Role role) {
    return [role](Node& root) { BuildFootballer(root, role); };
}
