#pragma once

class Node;

void BuildMainMenu(Node& scene);
