int main() {}  // PENDING(Application): start the game
