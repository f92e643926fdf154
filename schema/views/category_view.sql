-- Categories of a wallet as the category pages list them.
CREATE VIEW category_view AS
SELECT id, created_at, user_id, wallet_id, title, type, icon_image_url, icon_id FROM category;
