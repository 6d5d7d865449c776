#pragma once

class Node;
class UICredit;

/// The makers and their links. The caller sets `settingWindow`.
UICredit& AddCreditsWindow(Node& parent);
